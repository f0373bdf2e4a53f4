/*
 * Sorts geometry into one mesh for each grid square, made when something first falls in it. Props
 * and anchored shapes go whole to their anchor's square, while a surface is split by the first
 * corner of each triangle. The meshes grow until `TakeMeshes` moves them out and leaves the grid
 * empty.
 */
#include "content/island/Chunks.h"

namespace Keldor {
namespace {

std::uint32_t append(Mesh& mesh, const Shape::Vertex& vertex, float measured) {
    mesh.positions.push_back(vertex.position);
    mesh.normals.push_back(vertex.normal);
    mesh.colors.push_back(vertex.color);
    mesh.uvs.emplace_back(measured, 0);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

} // namespace

Mesh& Chunks::meshAt(Vector3 position) {
    // Squares are centred on multiples of the size: at size 15, an x of 20 rounds to 1 and gives
    // 15.
    Mesh& mesh = _meshes[{Round(position.z / _size) * _size, Round(position.x / _size) * _size}];
    mesh.submeshes.resize(1);
    return mesh;
}

void Chunks::AddProp(const Shape& prop, const Placement& placement, Measure measure) {
    add(placement.position, prop, placement, measure);
}

void Chunks::AddAt(Vector3 anchor, const Shape& shape) {
    add(anchor, shape, {}, nullptr);
}

void Chunks::add(Vector3 anchor, const Shape& shape, const Placement& placement, Measure measure) {
    Mesh& mesh = meshAt(anchor);
    const Matrix4 pose = placement.ToMatrix();
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    // Dividing by one axis of the scale restores the normal's length, which holds only for an even
    // scale.
    for (const auto& [position, normal, color] : shape.Vertices())
        append(mesh, {pose.MultiplyPoint(position), pose.MultiplyVector(normal) / placement.scale.x, color},
               measure ? measure(position) : 0);
    for (const std::uint32_t index : shape.Indices())
        mesh.submeshes[0].push_back(first + index);
}

void Chunks::AddSurface(const Shape& surface, Measure measure) {
    struct Copy {
        const Mesh* mesh = nullptr;
        std::uint32_t index = 0;
    };
    // Remembers each vertex's latest copy, so neighbours in one mesh share it. The pointers hold
    // because a std::map never moves its elements.
    std::vector<Copy> lastCopies(surface.Vertices().size());
    const std::vector<std::uint32_t>& indices = surface.Indices();
    for (std::size_t face = 0; face < indices.size(); face += 3) {
        Mesh& mesh = meshAt(surface.Vertices()[indices[face]].position);
        for (std::size_t corner = face; corner < face + 3; ++corner) {
            const Shape::Vertex& vertex = surface.Vertices()[indices[corner]];
            Copy& copy = lastCopies[indices[corner]];
            if (copy.mesh != &mesh)
                copy = {&mesh, append(mesh, vertex, measure ? measure(vertex.position) : 0)};
            mesh.submeshes[0].push_back(copy.index);
        }
    }
}

Chunks::Meshes Chunks::TakeMeshes() {
    Meshes meshes;
    for (auto& [square, mesh] : _meshes)
        meshes[square] = Share(std::move(mesh));
    _meshes.clear();
    return meshes;
}

} // namespace Keldor
