#pragma once

namespace Keldor::Screens {

/// Adds the debug panel's template and the two test scenes. Call it after the game's own scenes have been added.
void RegisterDebugScreens();

} // namespace Keldor::Screens
