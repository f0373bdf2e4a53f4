#pragma once

#include "content/shapes/Shape.h"

#include <map>

namespace Keldor {

/// Gathers scenery into one mesh for each square of a grid.
class Chunks {
public:
    /// What the material reads from `uv.x`, for a vertex in its shape's own space.
    using Measure = float (*)(Vector3 position);

    explicit Chunks(float size) : _size(size) {}

    /// Adds all of a prop to the chunk in which it stands. Its scale must be even.
    void AddProp(const Shape& prop, const Placement& placement, Measure measure = nullptr);
    /// Adds all of a shape, as it lies, to the chunk that holds `anchor`.
    void AddAt(Vector3 anchor, const Shape& shape);
    /// Shares a wide surface out among the chunks, triangle by triangle.
    void AddSurface(const Shape& surface, Measure measure = nullptr);
    /// By the middle of each square, as {z, x}.
    using Meshes = std::map<std::pair<float, float>, MeshPtr>;
    Meshes TakeMeshes();

private:
    Mesh& meshAt(Vector3 position);
    void add(Vector3 anchor, const Shape& shape, const Placement& placement, Measure measure);

    float _size;
    std::map<std::pair<float, float>, Mesh> _meshes;
};

} // namespace Keldor
