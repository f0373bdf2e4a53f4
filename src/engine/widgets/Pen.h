#pragma once

#include "engine/render/Sketch.h"

namespace Keldor {

/// Draws in one widget's own space, with all that it inherits.
struct Pen {
    Sketch& sketch;
    Matrix4 toSketch;
    Color tint;
    std::optional<Rect> clip;
    bool isOverlay = true;

    /// Draws the object's widget and those under it, leaving out other canvases.
    void DrawTree(const SceneObject& object) const;

    void DrawRect(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color color) const;
    void DrawTriangle(const TexturePtr& texture, const Sketch::Vertex& a, const Sketch::Vertex& b,
                      const Sketch::Vertex& c) const;
};

} // namespace Keldor
