#pragma once

#include "content/shapes/Shape.h"

/// The invaders' ships and their swords. A ship floats on its origin with its bow towards +z.
namespace Keldor::Levels::PirateShips {

enum class Fleet { Pirate, Riche, Ghost };

/// The grand ship has three masts, a jib and a tall castle at its stern; the plain one a single mast and a low castle.
/// One model of a few submeshes: wood and cloth; lit windows and lanterns; and, for the ghosts, sails that glow.
SceneObject& AddShip(SceneObject& parent, std::string name, Fleet fleet, bool isGrand);
/// Foam at the bow and a spreading wake behind, lying on the water about the ship's origin; for while it moves.
SceneObject& AddWake(SceneObject& parent, bool isGrand);
/// Builds the fleet's two ships and their wakes, which touches no scene, so that a worker can do it ahead of AddShip.
void PrepareFleet(Fleet fleet);
/// A cutlass whose hilt is at the origin and whose blade runs `BladeLength` along +z.
MeshPtr CutlassMesh(Color blade, Color hilt);

inline constexpr float BladeLength = 0.85f;
/// Metres above the water: the crew stands here on either ship.
inline constexpr float DeckHeight = 0.45f;

} // namespace Keldor::Levels::PirateShips
