#pragma once

#include "engine/math/Geometry.h"

#include <optional>
#include <string_view>

namespace Keldor {
class Button;
class Camera;
} // namespace Keldor

/// What a person sees on the screen.
namespace Keldor::Playtest {

/// Where the main camera shows a point of the world.
Vector2 ScreenPointOf(Vector3 world);
bool IsOnScreen(Vector2 point);

/// A visible button of that name, covered or not; null when there is none.
Button* FindButton(std::string_view name);
/// Visible, interactable and not covered.
bool CanPress(const Button& button);
bool CanPress(std::string_view name);
Vector2 MiddleOf(const Button& button);

/// Seconds until a mark that runs to and fro between -`limit` and `limit` at `velocity` a second, turning at both
/// ends, next passes 0.
float SecondsToMiddle(float position, float velocity, float limit);

} // namespace Keldor::Playtest
