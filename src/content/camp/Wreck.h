#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor::Camp {

/// The raft that brought the castaway, at the water's edge behind the camp, and a bottle from it.
void AddWreck(SceneObject& parent);

} // namespace Keldor::Camp
