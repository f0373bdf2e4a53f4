#pragma once

#include "content/island/Sites.h"
#include "day/camp/DecorationSystem.h"

namespace Keldor::Camp {

/// The portrait view that the camp is laid out for: from here nothing hides the castaway, the bonfire, the chest or
/// the garden at any level, and the grandest house fits.
inline constexpr Vector3 ViewPosition{0, Sites::PlainHeight + 4.3f, -2};
inline constexpr float ViewPitch = 15.5f, ViewFieldOfView = 56;
/// Kept clear for the castaway, also when he lies down.
inline constexpr Vector3 CastawayPosition{0.1f, Sites::PlainHeight, 5.6f};

/// All that the player can earn, at its sites in the world and hidden until Refresh: the shelters, the decorations, the
/// bonfire, the chest, the garden and the animals. The prices come from "Prices.json"; a bad file throws a DataError.
Day::DecorationSystem& BuildDecorations();
/// Builds the models and clips of the camp's animals on a worker, ahead of the first camp.
void PrepareAnimals();
/// Builds the meshes of the decorations, the bonfire, the chest, the garden and the wreck on a worker, ahead of the
/// first camp.
void PrepareModels();

} // namespace Keldor::Camp
