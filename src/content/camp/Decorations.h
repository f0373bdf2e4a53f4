#pragma once

#include "day/camp/DecorationSystem.h"

namespace Keldor::Camp {

inline constexpr int DecorationLevels = 11;

/// Builds the models of every level and of the flotsam, once for the whole program. Any thread may call it.
void BuildDecorationModels();
/// Adds what that level, from 1, brings to the camp, at its place in the world. The cost is left for the caller.
Day::DecoData AddDecoration(SceneObject& camp, int level);
/// What the sea has washed up, which is there from the first day.
void AddFlotsam(SceneObject& camp);

} // namespace Keldor::Camp
