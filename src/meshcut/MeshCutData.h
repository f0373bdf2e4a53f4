#pragma once

#include "meshcut/MeshCut.h"

#include <span>

namespace Keldor::MeshCutter {

/// One corner of a triangle, with all its attributes.
struct CutterVertex {
    Vector3 position, normal;
    Vector2 uv;
    Color color;
    BoneWeight boneWeight;
};

/// The growing piece on one side of the blade. Triangles go into its latest submesh.
class CutterMeshSide {
public:
    explicit CutterMeshSide(const CutterMesh& target) : _targetMesh(target) {}

    void Reserve(std::size_t triangles);
    void BeginSubmesh();
    /// Copies whole triangles of the target, by their indices.
    void AddTriangles(std::span<const std::uint32_t> corners);
    /// Adds a new triangle, wound so that its front is on the side of `faceNormal`.
    void AddTriangle(const CutterVertex& a, const CutterVertex& b, const CutterVertex& c, Vector3 faceNormal);

    bool IsEmpty() const { return _piece.positions.empty(); }
    CutterMesh Finish();

private:
    void add(const CutterVertex& vertex);

    const CutterMesh& _targetMesh;
    CutterMesh _piece;
    /// The first vertex of each submesh.
    std::vector<std::size_t> _submeshStarts;
};

namespace MeshCut {

/// The working state of one cut.
struct MeshCutData {
    const CutterMesh& victimMesh;
    CutterPlane blade;
    CutterMeshSide leftSide{victimMesh}, rightSide{victimMesh};
    /// The rim: two points for each triangle that was split.
    std::vector<Vector3> newVertices;
    /// One for each of those, if the mesh has bone weights.
    std::vector<BoneWeight> newBoneWeights;
};

/// Chains the rim into polygons, and closes both sides with a fan for each.
void Capping(MeshCutData& data);

} // namespace MeshCut
} // namespace Keldor::MeshCutter
