#pragma once

// Private to this module's .cpp files.

#include "engine/physics/Volume.h"

#include <LinearMath/btTransform.h>

namespace Keldor {

// Bullet has no handedness of its own: its formulas are ours, so the numbers pass unchanged.
inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const RigidPose& pose) {
    const Quaternion q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), {q.x(), q.y(), q.z(), q.w()}};
}

} // namespace Keldor
