#include "engine/render/InstancedRenderer.h"

namespace Keldor {

InstancedRenderer::InstancedRenderer(Definition definition)
    : MeshRenderer({std::move(definition.mesh), std::move(definition.materials), definition.castsShadow}),
      _instances(std::move(definition.instances)) {}

Bounds InstancedRenderer::WorldBounds() const {
    Bounds box;
    if (GetMesh())
        for (const Instance& instance : _instances)
            box.Include(GetMesh()->bounds.Transformed(instance.pose));
    return box.Transformed(GetTransform().LocalToWorld());
}

} // namespace Keldor
