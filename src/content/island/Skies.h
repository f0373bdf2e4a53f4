#pragma once

#include "engine/render/Mesh.h"

namespace Keldor::Skies {

/// Each is one opaque mesh for `Shading::Sky`, with the fog's colour at its horizon.
MeshPtr Noon();
MeshPtr Evening();
MeshPtr Night();
MeshPtr Rainy();

} // namespace Keldor::Skies
