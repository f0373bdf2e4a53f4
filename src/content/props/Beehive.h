#pragma once

#include "engine/render/Mesh.h"

namespace Keldor::Props {

inline constexpr float BeehiveRadius = 0.27f;

/// About the origin, with its stalk on top and its entrance towards -z.
MeshPtr BeehiveMesh();

} // namespace Keldor::Props
