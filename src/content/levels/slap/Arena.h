#pragma once

#include "content/creatures/Creatures.h"
#include "engine/animation/AnimatorController.h"

/// The two sides of a slap fight, as the fight's template builds them. The castaway stands at his origin facing +z;
/// the opponent stands `FighterDistance` ahead of him, facing back.
namespace Keldor::Levels::SlapArena {

inline constexpr float FighterDistance = 1.04f;
/// The animals are made a little smaller, so that the castaway's hand reaches their faces.
inline constexpr float AnimalScale = 0.82f;
/// The opponent's struck cheek, in its own space before the scale: where his hand lands and the stars burst.
inline constexpr Vector3 CheekPoint{0.08f, 1.58f, 0.3f};
/// His slap numbers, from the lightest to the heaviest.
inline constexpr int CastawaySlapCount = 14;

/// The castaway's fighting states: "Ready", "Slap1" to "Slap14", "Flinch1" and "Flinch2", "Death" and "Victory", with
/// the transitions that the fight's parameters drive.
AnimatorController CastawayFighting();
/// The opponent's transitions, into its states "Slap1", "Slap2", "Flinch" and "Run".
AnimatorController AnimalFighting();

} // namespace Keldor::Levels::SlapArena
