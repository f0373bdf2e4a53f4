#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {

/// The ground and all that grows and lies on it, merged into square chunks so that a view draws few of them.
void AddLand(SceneObject& island);
/// The sea out to the fog, and the islets in it. Gives the object that draws the water.
SceneObject& AddSea(SceneObject& island);

} // namespace Keldor
