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
    /// Draws that object as one more copy, at its pose, while it is active, and forgets it once it is destroyed: for
    /// copies that move by themselves. See InstancedCopy.
    void Follow(Transform& copy, Color color = Color::White);
    /// The copies above and the followed ones, as they stand now.
    const std::vector<Instance>& DrawnInstances() const;

    Bounds WorldBounds() const override;

private:
    struct Follower {
        Ref<Transform> copy;
        Color color;
    };

    std::vector<Instance> _instances;
    mutable std::vector<Instance> _drawn;
    mutable std::vector<Follower> _followers;
};

/// Makes its object one copy of an InstancedRenderer from the moment it is first active, in place of a MeshRenderer of
/// its own, so that a template cloned a thousand times still costs one draw call.
class InstancedCopy : public Component {
public:
    struct Definition {
        Ref<InstancedRenderer> renderer;
        Color color = Color::White;
    };

    explicit InstancedCopy(Definition definition) : _definition(definition) {}
    /// A clone is a copy of its own.
    InstancedCopy(const InstancedCopy& original) : Component(original), _definition(original._definition) {}

    void OnEnable() override;

private:
    Definition _definition;
    bool _isFollowed = false;
};

} // namespace Keldor
