#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <optional>

namespace Keldor {

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    /// Along the ray; for a sphere cast, how far the sphere's centre went.
    float distance = 0;
};

/// Queries see the colliders as they stand now, hit triggers too, and ignore a collider that they start inside.
namespace Physics {

/// Metres a second squared.
inline constexpr float Gravity = 9.81f;

/// The nearest hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                              LayerMask layers = LayerMask::DefaultRays());
/// One hit for each collider on the way, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                               LayerMask layers = LayerMask::DefaultRays());
/// The first collider that a sphere meets as its centre moves along the ray.
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance = Infinity,
                                 LayerMask layers = LayerMask::DefaultRays());

} // namespace Physics
} // namespace Keldor
