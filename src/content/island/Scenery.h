#pragma once

#include "content/shapes/Shape.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

/// The ground and all that grows and lies on it, merged into square chunks so that a view draws few of them.
void AddLand(SceneObject& island);
/// Builds the land's meshes and collider on a worker, ahead of the first island.
void PrepareLand();
/// Where the palms, trees, bushes, ferns and boulders stand on the island: boxes around each, band by band of height.
const std::vector<Bounds>& SceneryBounds();
/// Adds boxes around a prop as the matrix stands it, one for each band of its height, so that a leaning trunk and the
/// crown over it are told apart.
void AddBandBounds(const Shape& shape, const Matrix4& matrix, std::vector<Bounds>& boxes);
/// Builds the meshes of the sea and the islets on a worker, ahead of the first island.
void PrepareSea();
/// The sea out to the fog, and the islets in it. Gives the object that draws the water.
SceneObject& AddSea(SceneObject& island);

} // namespace Keldor
