#pragma once

#include "engine/physics/Collider.h"

#include <optional>

class btCollisionShape;

namespace Keldor {

/// A position and a rotation, without scale.
struct RigidPose {
    Vector3 position;
    Quaternion rotation;

    RigidPose operator*(const RigidPose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    RigidPose Inverse() const { return {rotation.Inverse() * -position, rotation.Inverse()}; }
    bool operator==(const RigidPose&) const = default;
};

struct SurfaceHit {
    float distance = 0;
    Vector3 point, normal;
};

Bounds Grown(const Bounds& box, Vector3 margin);
bool Overlap(const Bounds& a, const Bounds& b);

/// A collider's shape at one scale, and the geometric questions about it. The poses are those of its centre.
class Volume {
public:
    /// Null when nothing is left of the shape: no mesh, or a scale of zero.
    static std::shared_ptr<const Volume> Make(const ColliderShape::Any& shape, Vector3 scale);
    /// See ColliderShape::Terrain::Prepare.
    static void PrepareTerrain(const MeshPtr& mesh);
    ~Volume();

    btCollisionShape& BulletShape() const { return *_shape; }
    bool IsTerrain() const { return _triangles != nullptr; }
    /// Where its centre stands when its object has this transform.
    RigidPose PoseOn(const Transform& transform) const;
    Vector3 HalfSize() const { return _halfSize; }
    Bounds BoundsAt(const RigidPose& pose) const;

    /// Nothing when the ray starts inside.
    std::optional<SurfaceHit> Raycast(const RigidPose& pose, const Ray& ray, float maxDistance) const;
    /// Where `mover` first meets this volume as its centre goes along `path`. Nothing when they overlap at the start.
    std::optional<SurfaceHit> Sweep(const RigidPose& pose, const Volume& mover, Quaternion moverRotation,
                                    const Ray& path, float maxDistance) const;
    bool Overlaps(const RigidPose& pose, const Volume& other, const RigidPose& otherPose) const;

private:
    struct Triangles;
    struct TriangleCache;

    void build(const ColliderShape::Box& box, Vector3 scale);
    void build(const ColliderShape::Sphere& sphere, Vector3 scale);
    void build(const ColliderShape::Capsule& capsule, Vector3 scale);
    void build(const ColliderShape::Convex& convex, Vector3 scale);
    void build(const ColliderShape::Terrain& terrain, Vector3 scale);
    std::optional<SurfaceHit> raycastLocally(const Ray& ray, float maxDistance) const;

    std::shared_ptr<Triangles> _triangles;
    std::unique_ptr<btCollisionShape> _shape;
    /// The centre, from its object's position.
    Vector3 _offset;
    /// The box around the shape, from its centre. Only a terrain's is off-centre.
    Vector3 _halfSize, _boxCenter;
};

} // namespace Keldor
