/*
 * Stores a local pose and derives the world matrix and rotation from it on demand. Setters mark
 * the transform and its descendants stale; world getters call refresh, which brings the ancestors
 * up to date first. Setters for world values convert to local ones through the parent. The marking
 * can stop early because a stale transform never has a fresh descendant, a rule that each change
 * of pose or parent must keep.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace Keldor {

void Transform::SetLocalPosition(Vector3 position) {
    _position = position;
    invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _rotation = rotation.Normalized();
    invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    _scale = scale;
    invalidate();
}

void Transform::Place(const Placement& local) {
    SetLocalPosition(local.position);
    SetLocalEulerAngles(local.rotation);
    SetLocalScale(local.scale);
}

Quaternion Transform::Rotation() const {
    refresh();
    return _worldRotation;
}

Vector3 Transform::WorldScale() const {
    const Matrix4& matrix = LocalToWorld();
    // Projecting each column on the transform's own axis keeps the sign of a mirrored scale, which
    // the column's length would lose.
    return {Dot(matrix.Column(0), Right()), Dot(matrix.Column(1), Up()), Dot(matrix.Column(2), Forward())};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}
void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    // A target at the transform's own position gives no direction, and the rotation stays as it
    // was.
    if (const Vector3 direction = (target - Position()).Normalized(); direction != Vector3::Zero)
        SetRotation(Quaternion::LookRotation(direction, up));
}

const Matrix4& Transform::LocalToWorld() const {
    refresh();
    return _localToWorld;
}

unsigned Transform::Version() const {
    // Refreshing first counts a pending change. Three setters in a row with no read between them
    // raise the version by one, not three.
    refresh();
    return _version;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    // IsUnder is also true for the transform itself, so that case throws too. A cycle would make
    // the recursion over parents and children endless.
    if (parent && parent->IsUnder(*this))
        throw std::logic_error("An object cannot be put under itself. name=" + Name());
    const bool keepsWorld = keep == Keep::WorldPose;
    // World values are read before leaveParent, while they still follow from the old parent.
    const Vector3 position = keepsWorld ? Position() : _position, scale = keepsWorld ? WorldScale() : _scale;
    const Quaternion rotation = keepsWorld ? Rotation() : _rotation;

    leaveParent();
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    invalidate();

    if (keepsWorld) {
        SetPose(position, rotation);
        // With a local scale of one, WorldScale measures what the ancestors contribute along the
        // axes just set by SetPose. To keep a world scale of 6 under a parent of scale 2, it
        // measures 2 and the share becomes 3. An inherited 0 gives 0 instead of a division by
        // zero.
        SetLocalScale(Vector3::One);
        const Vector3 inherited = WorldScale();
        const auto share = [&](int axis) { return inherited[axis] == 0 ? 0 : scale[axis] / inherited[axis]; };
        SetLocalScale({share(0), share(1), share(2)});
    }
    // Done in both modes, since the new ancestors may differ in being active.
    Service<World>().RefreshActivity(GetObject());
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

Transform* Transform::Find(std::string_view name) const {
    // Depth first: a child's whole subtree is searched before its next sibling. This transform's
    // own name is not tested.
    for (Transform* child : _children) {
        if (child->Name() == name)
            return child;
        if (Transform* found = child->Find(name))
            return found;
    }
    return nullptr;
}

void Transform::invalidate() {
    // The descendants of a stale transform are stale already.
    if (_isStale)
        return;
    _isStale = true;
    for (Transform* child : _children)
        child->invalidate();
}

void Transform::refresh() const {
    if (!_isStale)
        return;
    const Matrix4 local = Matrix4::Compose(_position, _rotation, _scale);
    // LocalToWorld also refreshes the parent's _worldRotation, which the next line reads directly,
    // so this order matters.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _worldRotation = _parent ? _parent->_worldRotation * _rotation : _rotation;
    _isStale = false;
    ++_version;
}

void Transform::leaveParent() {
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = nullptr;
}

} // namespace Keldor
