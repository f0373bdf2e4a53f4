#pragma once

#include "content/island/Sites.h"
#include "content/shapes/Shape.h"

/// The lie of the land. Points are {x, z}.
namespace Keldor::Terrain {

/// Beyond this there is only deep water.
inline constexpr Rect Extent{{-74, -54}, {74, 58}};
/// The sea hides a bed that lies deeper than this.
inline constexpr float VisibleDepth = 2.6f;

/// How far a point lies outside a site's cleared ground; negative within.
float DistanceTo(const Site& site, Vector2 point);
/// How far a point lies from the line along which a site's cameras stand and look.
float DistanceToSightLine(const Site& site, Vector2 point);
/// How far a point lies from that line's continuation, behind the site's subject.
float DistanceToVista(const Site& site, Vector2 point);
/// Roughly how far inside the grass a point lies; negative on sand and in the sea.
float GrassAt(Vector2 point);
/// The steepness of the ground, in degrees.
float SlopeAt(Vector2 point);

/// One triangle of the ground, painted.
struct Patch {
    Vector3 corner;
    Shape near;
    /// With sand and grass blended across the whole triangle.
    Shape distant;
};

/// The land and the sea bed, as far as it can be seen.
std::vector<Patch> Ground();
/// All of the ground in plain triangles, for its collider.
MeshPtr CollisionMesh();

} // namespace Keldor::Terrain
