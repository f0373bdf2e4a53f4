#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Keldor {

/// Up to four bones that move a vertex; the weights add up to 1.
struct BoneWeight {
    int bones[4] = {};
    float weights[4] = {1, 0, 0, 0};
};

/// Indexed triangles. Each attribute is empty or has one entry for each position. A triangle's front is the side that
/// Cross(b - a, c - a) points to.
struct Mesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<BoneWeight> boneWeights;
    /// For each bone, from the mesh's space to the bone's.
    std::vector<Matrix4> bindPoses;
    /// Three indices a triangle; submesh i is drawn with its renderer's material i.
    std::vector<std::vector<std::uint32_t>> submeshes;
    /// Set by Share.
    Bounds bounds;

    int TriangleCount() const;
    Bounds ComputeBounds() const;
    /// Averages the faces around each vertex, weighted by their area.
    void RecalculateNormals();
};

/// A shared mesh never changes: to change an object's shape, give it another.
using MeshPtr = std::shared_ptr<const Mesh>;

/// Finishes a mesh for drawing.
MeshPtr Share(Mesh mesh);

} // namespace Keldor
