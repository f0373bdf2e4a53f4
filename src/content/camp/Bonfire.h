#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"

namespace Keldor::Camp {

/// Of the stacked wood; the ring of stones is 1.3 across.
inline constexpr float BonfireHeight = 0.6f;

/// The ring of stones and the stacked wood, made once for the whole program. Any thread may call it.
const MeshPtr& BonfireMesh();
/// Gives `bonfire` its stones and wood, and gives its fire, which waits for Play. It belongs on Sites::Bonfire.
ParticleSystem& AddBonfire(SceneObject& bonfire);

} // namespace Keldor::Camp
