#pragma once

#include "engine/render/MeshRenderer.h"

#include <string_view>

namespace Keldor {

/// The bones of a model that faces +z, with its left at -x. No bone is turned at rest, so each one's axes are the
/// model's.
///
///     static const Rig rig{{"Hips", "", {0, 0.6f, 0}},
///                          {"ThighR", "Hips", {0.1f, 0.55f, 0}}, // "ThighL" comes with it
///                          {"ShinR", "ThighR", {0.1f, 0.3f, 0}}};
class Rig {
public:
    struct Bone {
        std::string name;
        /// Listed earlier; empty for a bone directly under the model.
        std::string parent;
        /// At rest, in the model's space.
        Vector3 position;
    };

    /// A bone whose name ends in "L" or "R" brings its mirror image, unless that is listed too.
    Rig(std::initializer_list<Bone> bones) : Rig(std::vector<Bone>(bones)) {}
    explicit Rig(const std::vector<Bone>& bones);

    /// Parents come before their children.
    const std::vector<Bone>& Bones() const { return _bones; }
    /// Throws for an unknown name.
    int IndexOf(std::string_view name) const;
    /// -1 for a bone directly under the model.
    int ParentOf(int bone) const { return _parents[bone]; }
    /// The same bone of the other side; a bone of the middle is its own twin.
    int TwinOf(int bone) const;
    /// The bone's rest position in the model's space.
    Vector3 operator[](std::string_view name) const { return _bones[IndexOf(name)].position; }

    /// Adds the bones' objects under `model`, and a child "Body" that draws `mesh` (see Body) on them.
    SkinnedMeshRenderer& Build(SceneObject& model, MeshPtr mesh, const Material& material = {}) const;
    /// The same for a look with more to it; its bones and root bone are filled in here.
    SkinnedMeshRenderer& Build(SceneObject& model, SkinnedMeshRenderer::Definition look) const;

private:
    void add(Bone bone);

    std::vector<Bone> _bones;
    std::vector<int> _parents;
};

/// The same point on the model's other side.
constexpr Vector3 OtherSide(Vector3 point) {
    return {-point.x, point.y, point.z};
}

} // namespace Keldor
