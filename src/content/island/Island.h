#pragma once

#include "content/island/Sites.h"
#include "day/DayEnvironment.h"

namespace Keldor {

/// The whole island with its sea, skies, lights and rain, showing a sunny noon. Its ground is the object
/// "TerrainCollider", with the layer and the tag "Terrain"; nothing else of it has a collider.
Day::DayEnvironment& BuildIsland();

} // namespace Keldor
