#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {

class UICrossPromo;
namespace Day {
class UIDay;
}

struct HudParts {
    Day::UIDay& hud;
    UICrossPromo& crossPromo;
};

/// Adds the camp's HUD, and beside it the settings that it opens. Its buttons are named Start, Upgrade, Skin, Garden
/// and Setting.
HudParts AddHud(SceneObject& parent);

} // namespace Keldor
