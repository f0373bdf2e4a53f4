#pragma once

#include "engine/render/InstancedRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/Sketch.h"

#include <span>

namespace Keldor {

struct Still;

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& toClip);
    /// It may also be true of a box that only passes near a corner.
    bool Touches(const Bounds& box) const;
    /// Whether the box touches it anywhere on its way along `sweep`, with the same leeway.
    bool Touches(const Bounds& box, Vector3 sweep) const;

private:
    struct Side {
        Vector3 inward;
        float offset;
    };
    Side _sides[6];
};

/// All that one picture shows, gathered without GL. It points into the scene or the still, so it is drawn at once.
struct View {
    static constexpr std::size_t MaxLamps = 4;

    struct Model {
        MeshPtr mesh;
        std::span<const Material> materials;
        Matrix4 pose;
        std::vector<Matrix4> skinMatrices;
        std::span<const InstancedRenderer::Instance> instances;
        Bounds bounds;
        bool isSeen = true, castsShadow = true;
        std::optional<Outline::Definition> outline;

        const Material& MaterialOf(std::size_t submesh) const { return materials[Min(submesh, materials.size() - 1)]; }
    };
    struct PlacedSketch {
        Sketch sketch;
        Vector3 position;
    };
    struct Lamp {
        Vector3 position;
        Color color;
        float range;
    };

    /// What the camera sees, and what throws a shadow there.
    static View Of(const Camera& camera, int shadowMapSize);
    static View Of(const Still& still, float aspect, int shadowMapSize);

    Matrix4 worldToClip;
    Vector3 eye;
    float aspect = 1, farClip = Infinity;
    Color background = Color::Clear;
    Atmosphere atmosphere;
    Vector3 toSun;
    Color sunColor;
    std::vector<Lamp> lamps;
    Matrix4 worldToShadowClip;
    float shadowTexel = 0; ///< In metres.
    std::vector<Model> models;
    std::vector<PlacedSketch> sketches;
};

/// All overlay sketchers' triangles, from the lowest to the topmost.
Sketch SketchOverlay();

} // namespace Keldor
