#pragma once

namespace Keldor {

/// The scene in which the whole game is played: the island, the camp with its screens, and the day controller.
void BuildDayScene();

} // namespace Keldor
