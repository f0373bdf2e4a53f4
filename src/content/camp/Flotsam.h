#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor::Camp {

/// What the sea has washed up around the camp, clear of all that is ever built: the castaway's wrecked raft at the
/// water's edge, and shells on the sand.
void AddFlotsam(SceneObject& parent);

} // namespace Keldor::Camp
