#pragma once

#include "content/levels/Staging.h"
#include "engine/render/Mesh.h"
#include "levels/woodcraft/crafting/CraftingGame.h"

namespace Keldor {
class UITutorialControllerV2;
}

namespace Keldor::Levels {

/// One part of a workpiece, and the loose material that becomes it. A material fits only its own part, whose ghost
/// beckons while it is carried.
struct CraftPart {
    std::string name;
    /// The finished part, where it stands in the parent's space.
    MeshPtr mesh;
    /// The spot of ground on which the material lies. Keep the spots some 250 pixels apart, low on the screen.
    Vector3 restPosition;
    /// How it lies there: turned from the part's pose by these Euler angles, and this much smaller.
    Vector3 restAngles;
    float restScale = 0.5f;
    /// Added to the mesh's points, for one that was not made in its place.
    Vector3 offset;

    Vector3 Center() const { return mesh->bounds.Center() + offset; }
};

/// Adds a whole crafting game under a level that has a brain: ghosts, parts, materials, and the virtual camera, which
/// is the opening view. Each finished part is an object with the part's name.
///
///     auto& crafting = AddCrafting(root, Shot{{0, 3, -4}, {0, 0.3f, 0}},
///                                  {{"Cage", cageMesh(), {-0.5f, 0, -1.5f}},
///                                   {"Prop", propMesh(), {0.5f, 0, -1.5f}, {0, 0, 90}, 1}});
Crafting::CraftingGame& AddCrafting(SceneObject& parent, const Shot& shot, const std::vector<CraftPart>& parts);

/// A hidden tutorial whose hand carries the first material to its part.
UITutorialControllerV2& AddCraftingTutorial(SceneObject& parent, Crafting::CraftingGame& game, std::string text);

} // namespace Keldor::Levels
