#pragma once

#include "engine/render/Mesh.h"
#include "meshcut/CutterPlane.h"

#include <array>
#include <optional>

namespace Keldor::MeshCutter {

/// The slicer works on a mesh's plain arrays. A shared mesh never changes, so it is its own snapshot.
using CutterMesh = Mesh;

inline std::size_t SubMeshCount(const CutterMesh& mesh) {
    return mesh.submeshes.size();
}
inline bool HasBoneWeight(const CutterMesh& mesh) {
    return !mesh.boneWeights.empty();
}

namespace MeshCut {

/// Splits a mesh into its left and its right piece; nothing when all of it lies on one side. Safe on any thread.
///
/// Every triangle of a piece has three vertices of its own. One more submesh, the last, holds the caps: their vertices
/// are white, so that they show their material as it is, and their texture coordinates are in the mesh's units, about
/// (0.5, 0.5). Keep the plane off the vertices: along an edge, a cap may get a triangle twice or lack one.
///
/// Throws when the normals are missing, an attribute is short, or an index is past the vertices.
std::optional<std::array<CutterMesh, 2>> Cut(const CutterMesh& victim, const CutterPlane& blade);

} // namespace MeshCut
} // namespace Keldor::MeshCutter
