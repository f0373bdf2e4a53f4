#pragma once

#include "engine/render/MeshRenderer.h"

namespace Keldor {

/// Draws a simpler mesh, or nothing, for a camera that is far away. Both meshes are culled by the near one's bounds,
/// widened to hold the far one's.
class TieredRenderer : public MeshRenderer {
public:
    struct Definition {
        MeshRenderer::Definition near;
        MeshPtr farMesh;
        /// The local point from which the distance to the camera is taken.
        Vector3 anchor;
        float farDistance = 40;
    };

    explicit TieredRenderer(Definition definition)
        : MeshRenderer(std::move(definition.near)),
          _farMesh(std::move(definition.farMesh)),
          _anchor(definition.anchor),
          _farDistance(definition.farDistance) {}

    /// Null when there is nothing to draw.
    const MeshPtr& MeshSeenFrom(Vector3 eye) const {
        return MeshSeenAt(eye, GetMesh(), _farMesh, GetTransform().LocalToWorld().MultiplyPoint(_anchor), _farDistance);
    }

    Bounds WorldBounds() const override {
        Bounds bounds = MeshRenderer::WorldBounds();
        if (_farMesh)
            bounds.Include(_farMesh->bounds.Transformed(GetTransform().LocalToWorld()));
        return bounds;
    }

private:
    MeshPtr _farMesh;
    Vector3 _anchor;
    float _farDistance;
};

} // namespace Keldor
