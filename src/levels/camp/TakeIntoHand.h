#pragma once

#include "engine/async/Task.h"

#include <string_view>
#include <vector>

namespace Keldor {
class Camera;
class Transform;
struct RayHit;
} // namespace Keldor

namespace Keldor::GardenChores {

/// Seconds that a tool takes to fly into the hand, and that the view then takes to straighten.
inline constexpr float FlyToHandSeconds = 1.5f, StraightenSeconds = 1;

/// What the ray through the finger meets within the garden's reach, nearest first.
std::vector<RayHit> HitsUnderFinger(const Camera& camera);

/// Whether the finger came down in this frame on a collider of exactly that name.
bool IsPressedOn(const Camera& camera, std::string_view name);

/// Picking up the seed pack or the can: it flies to where the hand holds it, is carried by the camera, and the camera
/// turns to look straight along the plot, keeping only its pitch.
Task<> TakeIntoHandAsync(Transform& item, const Transform& hold, Camera& camera, CancellationToken token);

} // namespace Keldor::GardenChores
