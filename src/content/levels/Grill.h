#pragma once

#include "levels/camp/grill/GrillGameController.h"

namespace Keldor::Levels {

/// The whole grill on `object`, in its space: the board on which the food is skewered, the fire with its spit, the
/// cameras, overlays and tutorials. `brain` shows its cameras; with `opensItsView` the skewering view is the first.
/// The phases carry their own settings, for a host that gives the level no data.
Grill::GrillGameController& AddGrillGame(SceneObject& object, CameraBrain& brain, bool opensItsView);

} // namespace Keldor::Levels
