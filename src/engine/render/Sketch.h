#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Keldor {

class Camera;

/// Unlit, two-sided triangles made anew for each picture, and drawn in the order in which they were added.
struct Sketch {
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color color;
    };
    struct Style {
        TexturePtr texture; ///< None is plain white.
        Blend blend = Blend::Alpha;
        std::optional<Rect> clip; ///< In screen pixels; on the overlay only.
        bool operator==(const Style&) const = default;
    };
    struct Batch {
        Style style;
        std::vector<Vertex> vertices; ///< Three a triangle.
    };

    void AddTriangle(const Style& style, const Vertex& a, const Vertex& b, const Vertex& c) {
        if (batches.empty() || batches.back().style != style)
            batches.push_back({style});
        batches.back().vertices.insert(batches.back().vertices.end(), {a, b, c});
    }
    /// The corners go round the quad.
    void AddQuad(const Style& style, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        AddTriangle(style, a, b, c);
        batches.back().vertices.insert(batches.back().vertices.end(), {a, c, d});
    }

    std::vector<Batch> batches;
};

/// Sketches into the scene, in world space, among its transparent things: particles, sprites, labels.
class SceneSketcher : public Component {
public:
    virtual void Draw(Sketch& sketch, const Camera& camera) const = 0;
    void OnEnable() override;
    void OnDisable() override;
};

/// Sketches over the finished scene, in screen pixels; a higher sort order lies on top.
class OverlaySketcher : public Component {
public:
    virtual int SortOrder() const = 0;
    virtual void Draw(Sketch& sketch) const = 0;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Keldor
