#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace Keldor {

/// Which pose an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the hierarchy. What is not called local is in world space.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = delete;

    Vector3 LocalPosition() const { return _position; }
    Quaternion LocalRotation() const { return _rotation; }
    Vector3 LocalEulerAngles() const { return _rotation.EulerAngles(); }
    Vector3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);
    void Place(const Placement& local);

    Vector3 Position() const { return LocalToWorld().Column(3); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// Exact unless a rotated child stands under an uneven scale.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }

    /// Moves by a world-space offset.
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }
    /// Turns by Euler angles about its own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(_rotation * Quaternion::Euler(angles)); }
    /// Does nothing when the target is its own position.
    void LookAt(Vector3 target, Vector3 up = Vector3::Up);

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }
    /// Changes whenever the world pose may have.
    unsigned Version() const;

    Transform* Parent() const { return _parent; }
    /// Becomes the last child; a null parent makes it a root.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    void SetParent(Transform& parent, Keep keep = Keep::WorldPose) { SetParent(&parent, keep); }
    /// Copy the list before changing the parents of those in it.
    const std::vector<Transform*>& Children() const { return _children; }
    /// Also true of itself.
    bool IsUnder(const Transform& ancestor) const;
    /// The first descendant of that name, depth first, active or not; null when there is none.
    Transform* Find(std::string_view name) const;

private:
    friend class World;
    void invalidate();
    void refresh() const;
    void leaveParent();

    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale = Vector3::One;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    mutable Matrix4 _localToWorld;
    mutable Quaternion _worldRotation;
    mutable unsigned _version = 0;
    mutable bool _isStale = true;
};

} // namespace Keldor
