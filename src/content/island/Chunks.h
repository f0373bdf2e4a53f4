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
    /// Shares a wide surface out among the chunks, triangle by triangle.
    void AddSurface(const Shape& surface, Measure measure = nullptr);
    std::vector<MeshPtr> TakeMeshes();

private:
    Mesh& meshAt(Vector3 position);

    float _size;
    std::map<std::pair<int, int>, Mesh> _meshes;
};

/// Adds a child that draws all the meshes.
SceneObject& AddChunks(SceneObject& parent, const std::string& name, const std::vector<MeshPtr>& meshes,
               const Material& material, bool castsShadow);

} // namespace Keldor
