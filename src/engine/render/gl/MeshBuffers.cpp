/*
 * Uploads a mesh into static GL buffers and binds them for drawing. Points with normals lie apart
 * from colours with uvs, so that skinning replaces the first alone. Each submesh's triangles are
 * sorted into patches with bounds of their own, all in one index buffer. BindWeldedNormals must
 * follow Bind, as it replaces the normals that Bind set.
 */
#include "engine/render/gl/MeshBuffers.h"

#include "engine/render/gl/Programs.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>

namespace Keldor::Gl {
namespace {

/// A patch is halved while it has more triangles and is longer than these.
constexpr std::size_t PatchTriangles = 600;
constexpr float PatchMetres = 8;
/// Far from any shore, for water without uvs.
constexpr Vector2 MissingUv{100, 0};
// Points are welded when they round to the same cell of half a millimetre.
constexpr float WeldsPerMetre = 2000;

struct Paint {
    Color color;
    Vector2 uv;
};

using Triangle = std::array<std::uint32_t, 3>;

std::vector<Triangle> trianglesOf(const Mesh& mesh, const std::vector<std::uint32_t>& indices) {
    std::vector<Triangle> triangles;
    triangles.reserve(indices.size() / 3);
    // Leftover indices are dropped, so 7 make two triangles; so is a triangle that names a point
    // beyond the mesh's.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) < mesh.positions.size())
            triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    return triangles;
}

void cutIntoPatches(const Mesh& mesh, std::span<Triangle> triangles, bool keepsOrder, std::vector<Triangle>& ordered,
                    std::vector<MeshBuffers::Patch>& patches) {
    Bounds bounds;
    for (const Triangle& triangle : triangles)
        for (const std::uint32_t index : triangle)
            bounds.Include(mesh.positions[index]);
    const Vector3 size = bounds.Size();
    const int axis = size.x > size.z ? 0 : 2;
    // Halving moves triangles about, so a submesh that keeps its order stays one patch.
    if (!keepsOrder && triangles.size() > PatchTriangles && size[axis] > PatchMetres) {
        // The first corner alone decides, so each triangle lands in one half, though the halves'
        // bounds may overlap.
        const auto isBelow = [&](const Triangle& triangle) {
            return mesh.positions[triangle[0]][axis] < bounds.Center()[axis];
        };
        const std::size_t below = std::partition(triangles.begin(), triangles.end(), isBelow) - triangles.begin();
        // With every first corner on one side, halving again would never end, so the patch stays
        // whole.
        if (below > 0 && below < triangles.size()) {
            cutIntoPatches(mesh, triangles.first(below), keepsOrder, ordered, patches);
            cutIntoPatches(mesh, triangles.subspan(below), keepsOrder, ordered, patches);
            return;
        }
    }
    // Start and length count indices: after 600 triangles the next patch starts at 1800. The start
    // is read before the triangles are added.
    patches.push_back({static_cast<int>(ordered.size() * 3), static_cast<int>(triangles.size() * 3), bounds});
    ordered.insert(ordered.end(), triangles.begin(), triangles.end());
}

/// The mesh's own, or else ones worked out into `worked`.
const std::vector<Vector3>& normalsOf(const Mesh& mesh, std::vector<Vector3>& worked) {
    if (mesh.normals.size() == mesh.positions.size())
        return mesh.normals;
    Mesh copy{.positions = mesh.positions, .submeshes = mesh.submeshes};
    copy.RecalculateNormals();
    worked = std::move(copy.normals);
    return worked;
}

} // namespace

// Fewer points than triangles means that triangles share points: a cube's 12 triangles on 8 points
// count as smooth, on 24 they do not.
MeshBuffers::MeshBuffers(const Mesh& mesh, bool keepsOrder)
    : _isSmooth(!mesh.boneWeights.empty() || static_cast<int>(mesh.positions.size()) < mesh.TriangleCount()) {
    std::vector<Vector3> worked;
    const std::vector<Vector3>& normals = normalsOf(mesh, worked);
    std::vector<Point> points;
    std::vector<Paint> paints;
    points.reserve(mesh.positions.size());
    paints.reserve(mesh.positions.size());
    for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
        points.push_back({mesh.positions[v], normals[v]});
        paints.push_back(
            {v < mesh.colors.size() ? mesh.colors[v] : Color::White, v < mesh.uvs.size() ? mesh.uvs[v] : MissingUv});
    }
    _points.Fill(GL_ARRAY_BUFFER, GL_STATIC_DRAW, points);
    _paints.Fill(GL_ARRAY_BUFFER, GL_STATIC_DRAW, paints);
    if (!mesh.boneWeights.empty())
        _restPoints = std::move(points);

    std::vector<Triangle> ordered;
    ordered.reserve(mesh.TriangleCount());
    for (const auto& submesh : mesh.submeshes) {
        std::vector<Triangle> triangles = trianglesOf(mesh, submesh);
        cutIntoPatches(mesh, triangles, keepsOrder, ordered, _patches.emplace_back());
    }
    _indices.Fill(GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW, ordered);
}

// Poses from the rest points each time, so no error builds up from frame to frame. `_posedPoints`
// is scratch space that each call overwrites.
void MeshBuffers::Skin(const Mesh& mesh, std::span<const Matrix4> skinMatrices, Buffer& posed) {
    _posedPoints.assign(_restPoints.size(), {});
    const auto move = [&](std::size_t v, const Matrix4& matrix) {
        _posedPoints[v] = {matrix.MultiplyPoint(_restPoints[v].position), matrix.MultiplyVector(_restPoints[v].normal)};
    };
    for (std::size_t v = 0; v < Min(_restPoints.size(), mesh.boneWeights.size()); ++v) {
        const BoneWeight& weight = mesh.boneWeights[v];
        // Rigid pieces (eyes, fins, teeth) follow one bone, and are about half of a creature's points.
        if (const std::size_t bone = weight.bones[0]; weight.weights[0] == 1 && bone < skinMatrices.size()) {
            move(v, skinMatrices[bone]);
            continue;
        }
        // The bottom row is left out: MultiplyPoint and MultiplyVector do not read it.
        Matrix4 blended{{}};
        // Summing the matrices first means moving each point once: weights 0.75 and 0.25 on bones
        // shifted by 0 and 4 metres shift it by 1.
        for (int i = 0; i < 4; ++i)
            if (const std::size_t bone = weight.bones[i]; weight.weights[i] != 0 && bone < skinMatrices.size())
                for (int column = 0; column < 4; ++column)
                    for (int row = 0; row < 3; ++row)
                        blended.m[column * 4 + row] += skinMatrices[bone].m[column * 4 + row] * weight.weights[i];
        move(v, blended);
    }
    posed.Fill(GL_ARRAY_BUFFER, GL_STREAM_DRAW, _posedPoints);
}

// A posed buffer must come from Skin with this mesh, as indices and paints match its points by
// number. GL ties an attribute to the array buffer bound at that moment, so each bind precedes its
// attributes.
void MeshBuffers::Bind(const Buffer* posed) const {
    glBindBuffer(GL_ARRAY_BUFFER, posed ? posed->Id() : _points.Id());
    FeedAttribute(Position, 3, sizeof(Point), offsetof(Point, position));
    FeedAttribute(Normal, 3, sizeof(Point), offsetof(Point, normal));
    glBindBuffer(GL_ARRAY_BUFFER, _paints.Id());
    FeedAttribute(VertexColor, 4, sizeof(Paint), offsetof(Paint, color));
    FeedAttribute(Uv, 2, sizeof(Paint), offsetof(Paint, uv));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
}

void MeshBuffers::BindWeldedNormals(const Mesh& mesh) {
    // Built on first use and then kept, so later calls must pass the same mesh.
    if (!_weldedNormals) {
        const auto spotOf = [&](std::size_t v) {
            const Vector3 scaled = mesh.positions[v] * WeldsPerMetre;
            return std::array{Round(scaled.x), Round(scaled.y), Round(scaled.z)};
        };
        std::vector<Vector3> worked;
        std::vector<Vector3> normals = normalsOf(mesh, worked);
        std::map<std::array<float, 3>, Vector3> sums;
        for (std::size_t v = 0; v < normals.size(); ++v)
            sums[spotOf(v)] += normals[v];
        // A second pass, since the sums are complete only after all points. Where three faces of a
        // cube meet, their normals become one of about (0.58, 0.58, 0.58).
        for (std::size_t v = 0; v < normals.size(); ++v)
            normals[v] = sums[spotOf(v)].Normalized();
        _weldedNormals = std::make_unique<Buffer>();
        _weldedNormals->Fill(GL_ARRAY_BUFFER, GL_STATIC_DRAW, normals);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _weldedNormals->Id());
    FeedAttribute(Normal, 3, sizeof(Vector3), 0);
}

} // namespace Keldor::Gl
