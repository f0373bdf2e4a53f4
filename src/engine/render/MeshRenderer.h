#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Component {
public:
    struct Definition {
        MeshPtr mesh;
        /// One for each submesh; the last serves any beyond.
        std::vector<Material> materials{Material{}};
        bool castsShadow = true;
    };

    explicit MeshRenderer(Definition definition) : _definition(std::move(definition)) {}

    const MeshPtr& GetMesh() const { return _definition.mesh; }
    void SetMesh(MeshPtr mesh) { _definition.mesh = std::move(mesh); }
    const std::vector<Material>& Materials() const { return _definition.materials; }
    void SetMaterials(std::vector<Material> materials) { _definition.materials = std::move(materials); }
    Material& GetMaterial(int index = 0) { return _definition.materials.at(index); }
    bool CastsShadow() const { return _definition.castsShadow; }
    void SetCastsShadow(bool castsShadow) { _definition.castsShadow = castsShadow; }

    virtual Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Definition _definition;
};

/// The mesh drawn for a camera at `eye`: the far one beyond `reach` metres of `anchor`, a world point.
inline const MeshPtr& MeshSeenAt(Vector3 eye, const MeshPtr& near, const MeshPtr& far, Vector3 anchor, float reach) {
    return Distance(eye, anchor) > reach ? far : near;
}

/// Draws a mesh that follows bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    struct Definition {
        MeshPtr mesh;
        std::vector<Material> materials{Material{}};
        /// One for each of the mesh's bind poses.
        std::vector<Ref<Transform>> bones;
        Ref<Transform> rootBone;
        bool castsShadow = true;
        /// A lighter mesh on the same bones and bind poses, drawn for a camera further than `farDistance` metres from
        /// the root bone. The distance is for the object at scale 1, and grows with its scale.
        MeshPtr farMesh;
        float farDistance = 10;
    };

    explicit SkinnedMeshRenderer(Definition definition);

    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    Ref<Transform> RootBone() const { return _rootBone; }
    /// The mesh that is drawn for a camera at `eye`. Culling and baking always use the near one.
    const MeshPtr& MeshSeenFrom(Vector3 eye) const;

    /// For each bone, from the mesh's space to the world, as posed now.
    std::vector<Matrix4> SkinMatrices() const;
    /// The mesh as posed now, without bones, about the object's position and rotation: its scale is baked in.
    Mesh BakeMesh() const;
    /// A generous box around the posed mesh.
    Bounds WorldBounds() const override;

private:
    std::vector<Ref<Transform>> _bones;
    Ref<Transform> _rootBone;
    MeshPtr _farMesh;
    float _farDistance;
};

} // namespace Keldor
