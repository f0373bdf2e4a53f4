/*
 * Answers ray and sphere queries by testing the placed colliders one by one. The three queries
 * share one loop, which takes a test for a single collider and sorts what it finds, so the
 * single-hit queries just take the front of the list.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Keldor::Physics {
namespace {

/// What `test` finds on each collider of those layers, the nearest first; of two as near, the older.
template <class Test>
std::vector<RayHit> cast(Ray ray, LayerMask layers, const Test& test) {
    std::vector<RayHit> hits;
    ray.direction = ray.direction.Normalized();
    // A direction of zero length or with a broken number finds nothing, rather than spoiling the
    // distances that the sort compares.
    if (ray.direction == Vector3::Zero || !IsFinite(ray.origin) || !IsFinite(ray.direction))
        return hits;
    // This call first brings the placements up to date, so a query sees an object moved earlier in
    // the same frame.
    for (const PlacedCollider& placed : Service<PhysicsWorld>().Colliders()) {
        if (!placed.volume || !layers.Contains(placed.collider->GetLayer()))
            continue;
        if (const std::optional<SurfaceHit> hit = test(placed, ray)) {
            auto farther = hits.begin();
            // Going past equal distances keeps the older collider in front, as colliders come by
            // serial. With hits at 2 and 5, a new one at 2 lands between them.
            while (farther != hits.end() && farther->distance <= hit->distance)
                ++farther;
            hits.insert(farther, {placed.collider, hit->point, hit->normal, hit->distance});
        }
    }
    return hits;
}

std::optional<RayHit> firstOf(const std::vector<RayHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return firstOf(RaycastAll(ray, maxDistance, layers));
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    return cast(ray, layers, [&](const PlacedCollider& placed, const Ray& path) {
        return placed.volume->Raycast(placed.pose, path, maxDistance);
    });
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    const auto ball = Volume::Make(ColliderShape::Sphere{.radius = radius}, Vector3::One);
    return firstOf(cast(ray, layers, [&](const PlacedCollider& placed, const Ray& path) {
        return placed.volume->Sweep(placed.pose, *ball, {}, path, maxDistance);
    }));
}

} // namespace Keldor::Physics
