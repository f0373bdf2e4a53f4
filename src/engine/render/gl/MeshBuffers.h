#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Objects.h"

#include <span>

namespace Keldor::Gl {

/// A mesh on the GPU.
class MeshBuffers {
public:
    /// A run of the indices that is culled as one. Merged scenery is cut into many, anything else is one a submesh.
    struct Patch {
        int firstIndex, indexCount;
        Bounds bounds;
    };

    /// With `keepsOrder` the triangles stay in their order, and so each submesh is one patch.
    MeshBuffers(const Mesh& mesh, bool keepsOrder);

    const std::vector<Patch>& Patches(std::size_t submesh) const { return _patches[submesh]; }
    /// Whether its faces share their corners, as those of living things do.
    bool IsSmooth() const { return _isSmooth; }

    /// Writes the mesh's points, moved by its bones, into `posed`. Once for all passes, and for any number of bones,
    /// which is why the vertex shader does not do it.
    void Skin(const Mesh& mesh, std::span<const Matrix4> skinMatrices, Buffer& posed);
    /// Feeds the attributes; the points come from `posed` if there is one.
    void Bind(const Buffer* posed) const;
    /// After Bind: replaces the normals by ones that faces agree on where they meet, so that an outline has no gaps.
    void BindWeldedNormals(const Mesh& mesh);

private:
    struct Point {
        Vector3 position, normal;
    };

    std::vector<Point> _restPoints;
    /// Kept from one frame to the next, so that skinning a crowd allocates nothing.
    std::vector<Point> _posedPoints;
    std::vector<std::vector<Patch>> _patches;
    Buffer _points, _paints, _indices;
    std::unique_ptr<Buffer> _weldedNormals;
    bool _isSmooth;
};

} // namespace Keldor::Gl
