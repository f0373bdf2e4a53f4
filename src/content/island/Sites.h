#pragma once

#include "engine/math/Geometry.h"

namespace Keldor {

enum class Footing { Grass, Sand, Water };

/// A flat, cleared place: all ground within `radius` of the line that runs `length` ahead from `position`. Nothing
/// tall stands in the `approach` behind it either, where its cameras are. The terrain and the scenery follow this
/// table, so a site can be moved or widened here.
struct Site {
    const char* name;
    /// On the ground; of a site in the water, on the surface.
    Vector3 position;
    float radius;
    Footing footing = Footing::Grass;
    float length = 0;
    float approach = 8;
    /// Of the water over its flat bed.
    float depth = 0;
    /// The yaw at which its cameras look, towards its backdrop.
    float facing = 0;

    /// For the root of a template: `SceneObject::Create("Trap", Sites::Trap.Pose())`.
    Placement Pose() const { return {position, {0, facing, 0}}; }
    /// A point given as right, up and ahead of the site.
    Vector3 At(Vector3 offset) const { return position + Quaternion::Euler(0, facing, 0) * offset; }
};

namespace Sites {

/// The height of the island's plain, on which all but the fishing beach lie.
inline constexpr float PlainHeight = 0.5f;
inline constexpr Vector3 GroveOffset{6.6f, 0, 21.5f};

/// The whole clearing, with the sea behind it; the four spots below lie within it.
inline constexpr Site Camp{"Camp", {0, PlainHeight, 9}, 6.5f, Footing::Sand, 0, 15};
inline constexpr Site Shelter{"Shelter", {-0.4f, PlainHeight, 12.6f}, 2.6f, Footing::Sand};
inline constexpr Site Bonfire{"Bonfire", {-1.35f, PlainHeight, 6.7f}, 1, Footing::Sand};
inline constexpr Site Chest{"Chest", {1.55f, PlainHeight, 5}, 0.8f, Footing::Sand};
inline constexpr Site Garden{"Garden", {2.1f, PlainHeight, 8.5f}, 1.7f, Footing::Sand};

inline constexpr Site Felling{"Felling", {-15, PlainHeight, 2}, 4};
/// Near the felling site, where the felled tree is sawn into logs, but far enough aside that the flight between them
/// never has both castaways in view.
inline constexpr Site Chopping{"Chopping", {-24, PlainHeight, 3}, 2.2f, Footing::Grass, 0, 6, 0, 20};
inline constexpr Site FireMaking{"FireMaking", {9.5f, PlainHeight, -3}, 2.2f, Footing::Sand, 0, 6};
inline constexpr Site Peeling{"Peeling", {-22, PlainHeight, 13}, 1.6f, Footing::Sand, 0, 5};
inline constexpr Site Grill{"Grill", {17, PlainHeight, 3}, 2.2f, Footing::Sand, 0, 6};
inline constexpr Site Insects{"Insects", {-24, PlainHeight, -15}, 1.8f, Footing::Grass, 0, 4};
/// Room for the animal's walk, and for the grill that follows.
inline constexpr Site Trap{"Trap", {2, PlainHeight, -19}, 4.5f};
/// For a slap fight that no level has placed.
inline constexpr Site Arena{"Arena", {-13, PlainHeight, -23}, 5, Footing::Sand};
/// A wide beach; the water begins about 8.5 ahead.
inline constexpr Site Sos{"Sos", {-13, PlainHeight, 20}, 5, Footing::Sand};

/// The thrower stands at the position, and the tree up to `length` ahead. The second leaves room for a slap fight.
inline constexpr Site FirstGrove{"FirstGrove", {-37, PlainHeight, -14}, 3.5f, Footing::Grass, 7, 6};
inline constexpr Site SecondGrove{"SecondGrove", FirstGrove.position + GroveOffset, 4.5f, Footing::Grass, 7, 10};

/// Straight runs: the castaway starts at the position, and the watcher or the birds wait up to `length` ahead.
inline constexpr Site BirdRun{"BirdRun", {23, PlainHeight, -22}, 3.5f, Footing::Grass, 13};
inline constexpr Site CrocodileRun{"CrocodileRun", {28, PlainHeight, 4}, 4.5f, Footing::Sand, 14};
inline constexpr Site EscapeRun{"EscapeRun", {37, PlainHeight, -22}, 3, Footing::Grass, 20};

/// A low beach, with room to fight the shark. The water begins about 4 ahead.
inline constexpr Site Fishing{"Fishing", {15, 0.15f, 14}, 3, Footing::Sand};
/// Clear shallows straight ahead of the fishing beach.
inline constexpr Site Lagoon{"Lagoon", {15, 0, 25}, 4.2f, Footing::Water, 3, 8, 0.9f};

/// The beach that invaders land on, with the water 7 ahead; and the deep water beyond, where their ship lies.
inline constexpr Site Landing{"Landing", {45, PlainHeight, 10}, 4, Footing::Sand};
inline constexpr Site Anchorage{"Anchorage", {46, 0, 29}, 7, Footing::Water, 8, 16, 3.5f};

inline constexpr const Site* All[] = {&Camp,      &Shelter,    &Bonfire,    &Chest,       &Garden,   &Felling,
                                      &Chopping,  &FireMaking, &Peeling,    &Grill,       &Insects,  &Trap,
                                      &Arena,     &Sos,        &FirstGrove, &SecondGrove, &BirdRun,  &CrocodileRun,
                                      &EscapeRun, &Fishing,    &Lagoon,     &Landing,     &Anchorage};

} // namespace Sites

/// The height of the ground or the sea bed under a point, exactly as it is drawn and collided with.
float GroundHeight(Vector3 position);
/// The point of the ground under or over a point.
Vector3 OnGround(Vector3 position);

} // namespace Keldor
