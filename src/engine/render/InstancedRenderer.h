#pragma once

#include "engine/render/MeshRenderer.h"

namespace Keldor {

/// Draws many copies of one mesh in one call: stones, seeds, marks, weeds.
class InstancedRenderer : public MeshRenderer {
public:
    struct Instance {
        Matrix4 pose; ///< In the object's space; it must not mirror.
        Color color;
    };
    struct Definition {
        MeshPtr mesh;
        std::vector<Material> materials{Material{}};
        std::vector<Instance> instances;
        bool castsShadow = true;
    };

    explicit InstancedRenderer(Definition definition);

    const std::vector<Instance>& Instances() const { return _instances; }
    /// To add, change and remove copies at any time.
    std::vector<Instance>& Instances() { return _instances; }

    Bounds WorldBounds() const override;

private:
    std::vector<Instance> _instances;
};

} // namespace Keldor
