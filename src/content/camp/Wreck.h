#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Keldor::Camp {

/// The raft and the bottle, made once for the whole program. Any thread may call it.
const MeshPtr& WreckMesh();
/// The raft that brought the castaway, at the water's edge behind the camp, and a bottle from it.
void AddWreck(SceneObject& parent);

} // namespace Keldor::Camp
