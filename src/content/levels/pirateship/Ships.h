#pragma once

#include "content/shapes/Shape.h"

/// The invaders' ships and their swords. A ship floats on its origin with its bow towards +z.
namespace Keldor::Levels::PirateShips {

enum class Fleet { Pirate, Riche, Ghost };

/// The grand ship has three masts and a castle at its stern; the plain one a single mast.
MeshPtr ShipMesh(Fleet fleet, bool isGrand);
/// A cutlass whose hilt is at the origin and whose blade runs `BladeLength` along +z.
MeshPtr CutlassMesh(Color blade, Color hilt);

inline constexpr float BladeLength = 0.85f;

} // namespace Keldor::Levels::PirateShips
