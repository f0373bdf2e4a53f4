/*
 * Derives a mesh's triangle count, bounds and normals from its positions and indices. Share is the
 * last step of building: it takes the mesh over, computes its bounds and returns it as constant.
 * Normals are not recalculated there, so call RecalculateNormals before it where they are needed.
 */
#include "engine/render/Mesh.h"

namespace Keldor {

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& submesh : submeshes)
        indices += submesh.size();
    return static_cast<int>(indices / 3);
}

Bounds Mesh::ComputeBounds() const {
    Bounds box;
    for (const Vector3& position : positions)
        box.Include(position);
    return box;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), {});
    for (const auto& indices : submeshes) {
        // One or two indices left over at the end form no triangle and are skipped.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 a = positions[indices[i]];
            // Left unnormalised: its length is twice the triangle's area, which gives larger faces
            // more weight in the sum.
            const Vector3 face = Cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
            for (std::size_t corner = 0; corner < 3; ++corner)
                normals[indices[i + corner]] += face;
        }
    }
    for (Vector3& normal : normals)
        normal = normal.Normalized();
}

MeshPtr Share(Mesh mesh) {
    mesh.bounds = mesh.ComputeBounds();
    // A mesh is built by appending, and lives on unchanged: the room it grew into would be held for nothing.
    mesh.positions.shrink_to_fit();
    mesh.normals.shrink_to_fit();
    mesh.colors.shrink_to_fit();
    mesh.uvs.shrink_to_fit();
    mesh.boneWeights.shrink_to_fit();
    mesh.bindPoses.shrink_to_fit();
    for (auto& submesh : mesh.submeshes)
        submesh.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace Keldor
