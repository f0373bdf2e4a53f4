#pragma once

#include "engine/render/Mesh.h"
#include "levels/encounters/rockthrow/RockThrowData.h"

/// The trees and fruit of rock throwing, in the space of its site.
namespace Keldor::Levels::Grove {

/// Where the top of a throw's arc is, and with it every target.
inline constexpr float TargetHeight = 3.3f, TargetDistance = 5.6f;
inline constexpr float FruitRadius = 0.27f;
/// The middle of the hanging bats.
inline constexpr Vector3 Roost{0.5f, TargetHeight, TargetDistance};

/// The variant's trees, with a stalk to each of its fruits, and the undergrowth.
void AddTrees(SceneObject& site, const RockThrow::RockThrowData& data);
MeshPtr CoconutMesh();
MeshPtr BananasMesh();

} // namespace Keldor::Levels::Grove
