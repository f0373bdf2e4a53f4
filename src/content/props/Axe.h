#pragma once

#include "engine/render/Mesh.h"

namespace Keldor::Props {

/// The middle of the cutting edge.
inline constexpr Vector3 AxeEdge{-0.24f, 0, 0.72f};

/// The handle runs from the origin along +z, and the edge faces -x.
MeshPtr AxeMesh();

} // namespace Keldor::Props
