/*
 * Sorts the vertices of a mesh to the two sides of a plane, then walks the submeshes: whole
 * triangles are copied to their side, and a triangle with corners on both is divided by cutFace.
 * The points where edges meet the plane collect in MeshCutData, from which Capping closes the
 * pieces at the end. Both sides open their submeshes together, so that a submesh has the same
 * number in the victim and in both pieces. Validation has to come first, since the later steps
 * index the arrays unchecked.
 */
#include "meshcut/MeshCut.h"

#include "meshcut/MeshCutData.h"

#include <numeric>
#include <stdexcept>

namespace Keldor::MeshCutter {
namespace {

using MeshCut::MeshCutData;
/// For each vertex, 1 on the left and 0 on the right.
using Sides = std::vector<std::uint8_t>;

void validate(const CutterMesh& mesh) {
    const std::size_t count = mesh.positions.size();
    // An optional attribute may be absent altogether, but one that is present must reach the last
    // position. Extra entries pass, as no valid index gets to them.
    const auto isShort = [count](const auto& attribute) { return !attribute.empty() && attribute.size() < count; };
    if (mesh.normals.size() < count || isShort(mesh.uvs) || isShort(mesh.colors) || isShort(mesh.boneWeights))
        throw std::out_of_range("The mesh has an attribute with fewer entries than it has positions.");
    for (const auto& indices : mesh.submeshes) {
        // Later loops step by three and read three corners each time, so with 7 indices the step
        // at 6 would read past the end.
        if (indices.size() % 3 != 0)
            throw std::out_of_range("A submesh ends in the middle of a triangle.");
        for (const std::uint32_t index : indices)
            if (index >= count)
                throw std::out_of_range("A triangle refers to a vertex that the mesh does not have.");
    }
}

// 0 means wholly right, 3 wholly left, and 1 or 2 that the blade divides the triangle. Sides of 1,
// 0, 1 give 2.
int countLeft(const Sides& sides, const std::uint32_t* corners) {
    return sides[corners[0]] + sides[corners[1]] + sides[corners[2]];
}

void reserve(MeshCutData& data, const Sides& sides) {
    std::size_t byLeftCorners[4] = {};
    for (const auto& indices : data.victimMesh.submeshes)
        for (std::size_t i = 0; i < indices.size(); i += 3)
            ++byLeftCorners[countLeft(sides, &indices[i])];
    // A split triangle gives each side two, and one more in the cap.
    const std::size_t added = 3 * (byLeftCorners[1] + byLeftCorners[2]);
    // With 10 whole triangles on the left, 6 on the right and 4 split, the left gets room for 22
    // and the right for 18.
    data.leftSide.Reserve(byLeftCorners[3] + added);
    data.rightSide.Reserve(byLeftCorners[0] + added);
}

CutterVertex vertexAt(const CutterMesh& mesh, std::uint32_t index) {
    // An absent attribute reads as a default value. For colors and bone weights, add drops it
    // again; for texture coordinates it is kept.
    const auto entryOf = [index]<class T>(const std::vector<T>& list) { return list.empty() ? T{} : list[index]; };
    return {mesh.positions[index], mesh.normals[index], entryOf(mesh.uvs), entryOf(mesh.colors),
            entryOf(mesh.boneWeights)};
}

/// Adds the point where an edge meets the blade to the rim. It follows the bones of the edge's left end.
CutterVertex cross(const CutterVertex& left, const CutterVertex& right, MeshCutData& data) {
    const Vector3 edge = right.position - left.position;
    // Raycast gives a distance, which the edge's length turns into a share: an edge of length 4
    // that meets the blade 1 from its left end gives 0.25.
    const float share = data.blade.Raycast({left.position, DirectionOf(edge)}) / edge.Length();
    // An edge too short to have a direction gives a not-a-number, and so its right end.
    const float t = share < 1 ? share : 1;
    CutterVertex point{t < 1 ? left.position + edge * t : right.position, Lerp(left.normal, right.normal, t),
                       Lerp(left.uv, right.uv, t), Lerp(left.color, right.color, t), left.boneWeight};
    for (int slot = 0; slot < 4; ++slot)
        point.boneWeight.weights[slot] = Lerp(left.boneWeight.weights[slot], right.boneWeight.weights[slot], t);

    data.newVertices.push_back(point.position);
    if (HasBoneWeight(data.victimMesh))
        data.newBoneWeights.push_back(point.boneWeight);
    return point;
}

/// Gives each side two triangles. A side with a single corner has it twice, and its second triangle has no area.
void cutFace(const std::uint32_t* corners, const Sides& sides, MeshCutData& data) {
    CutterVertex left[2], right[2];
    bool isSeen[2] = {};
    // The first corner found on a side goes to pair[0] and the last to pair[1], so a lone corner
    // fills both. With sides 1, 0, 1, left holds corners 0 and 2, and right holds corner 1 twice.
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t side = sides[corners[i]];
        CutterVertex* pair = side ? left : right;
        pair[1] = vertexAt(data.victimMesh, corners[i]);
        if (!isSeen[side])
            pair[0] = pair[1];
        isSeen[side] = true;
    }
    // These run in the order written, so the two rim points of a split triangle lie next to each
    // other in newVertices.
    const CutterVertex first = cross(left[0], right[0], data), second = cross(left[1], right[1], data);
    // Two corners and the two rim points make a quad, divided from pair[0] to second. Its corners
    // may come in either winding, so the interpolated normal goes along for AddTriangle to settle
    // it.
    const auto fill = [&](CutterMeshSide& side, const CutterVertex* pair) {
        side.AddTriangle(pair[0], first, second, first.normal);
        side.AddTriangle(pair[0], pair[1], second, second.normal);
    };
    fill(data.leftSide, left);
    fill(data.rightSide, right);
}

void beginSubmeshes(MeshCutData& data) {
    data.leftSide.BeginSubmesh();
    data.rightSide.BeginSubmesh();
}

/// Whole triangles that follow each other on one side are copied together.
void cutSubmesh(std::span<const std::uint32_t> indices, const Sides& sides, MeshCutData& data) {
    beginSubmeshes(data);
    // Corner counts of 3, 3, 2, 0 take three steps: the first two triangles are copied as one run,
    // the third is cut, and the last is copied alone.
    for (std::size_t start = 0, end = 0; start < indices.size(); start = end) {
        const int leftCorners = countLeft(sides, &indices[start]);
        end = start + 3;
        if (leftCorners == 1 || leftCorners == 2) {
            cutFace(&indices[start], sides, data);
            continue;
        }
        while (end < indices.size() && countLeft(sides, &indices[end]) == leftCorners)
            end += 3;
        (leftCorners == 3 ? data.leftSide : data.rightSide).AddTriangles(indices.subspan(start, end - start));
    }
}

} // namespace

void CutterMeshSide::Reserve(std::size_t triangles) {
    const std::size_t count = triangles * 3;
    _piece.positions.reserve(count);
    _piece.normals.reserve(count);
    _piece.uvs.reserve(count);
    _piece.colors.reserve(_targetMesh.colors.empty() ? 0 : count);
    _piece.boneWeights.reserve(HasBoneWeight(_targetMesh) ? count : 0);
}

void CutterMeshSide::BeginSubmesh() {
    // Only the start is stored, as a submesh ends where the next one starts.
    _submeshStarts.push_back(_piece.positions.size());
}

void CutterMeshSide::AddTriangles(std::span<const std::uint32_t> corners) {
    const auto copy = [corners]<class T>(const std::vector<T>& from, std::vector<T>& to) {
        if (from.empty())
            return;
        to.resize(to.size() + corners.size());
        T* next = to.data() + to.size() - corners.size();
        for (const std::uint32_t index : corners)
            *next++ = from[index];
    };
    copy(_targetMesh.positions, _piece.positions);
    copy(_targetMesh.normals, _piece.normals);
    copy(_targetMesh.uvs, _piece.uvs);
    copy(_targetMesh.colors, _piece.colors);
    copy(_targetMesh.boneWeights, _piece.boneWeights);
    // If the target has no texture coordinates, this fills in default ones, so that the list stays
    // as long as the positions.
    _piece.uvs.resize(_piece.positions.size());
}

void CutterMeshSide::AddTriangle(const CutterVertex& a, const CutterVertex& b, const CutterVertex& c,
                                 Vector3 faceNormal) {
    const Vector3 front = Cross(DirectionOf(b.position - a.position), DirectionOf(c.position - a.position));
    // Exchanging a and c turns the winding round. When an edge is too short for a direction, front
    // is zero and the order stays as given.
    const bool isReversed = Dot(front, faceNormal) < 0;
    add(isReversed ? c : a);
    add(b);
    add(isReversed ? a : c);
}

void CutterMeshSide::add(const CutterVertex& vertex) {
    _piece.positions.push_back(vertex.position);
    _piece.normals.push_back(vertex.normal);
    _piece.uvs.push_back(vertex.uv);
    if (!_targetMesh.colors.empty())
        _piece.colors.push_back(vertex.color);
    if (HasBoneWeight(_targetMesh))
        _piece.boneWeights.push_back(vertex.boneWeight);
}

CutterMesh CutterMeshSide::Finish() {
    // The end goes in as one more start: 0, 6, 6 with 9 vertices becomes 0, 6, 6, 9, which gives
    // submeshes of 6, 0 and 3 indices. The piece is moved out below, so this must be the last call
    // on a side.
    _submeshStarts.push_back(_piece.positions.size());
    for (std::size_t i = 0; i + 1 < _submeshStarts.size(); ++i) {
        auto& indices = _piece.submeshes.emplace_back(_submeshStarts[i + 1] - _submeshStarts[i]);
        std::iota(indices.begin(), indices.end(), static_cast<std::uint32_t>(_submeshStarts[i]));
    }
    return std::move(_piece);
}

std::optional<std::array<CutterMesh, 2>> MeshCut::Cut(const CutterMesh& victim, const CutterPlane& blade) {
    validate(victim);
    Sides sides(victim.positions.size());
    // Decided once for each vertex, so that triangles which share an index agree on its side.
    for (std::size_t i = 0; i < sides.size(); ++i)
        sides[i] = blade.GetSide(victim.positions[i]);

    MeshCutData data{victim, blade};
    reserve(data, sides);
    for (const auto& indices : victim.submeshes)
        cutSubmesh(indices, sides, data);
    // A mesh without triangles ends here too.
    if (data.leftSide.IsEmpty() || data.rightSide.IsEmpty())
        return {};

    beginSubmeshes(data);
    Capping(data);
    return std::array{data.leftSide.Finish(), data.rightSide.Finish()};
}

} // namespace Keldor::MeshCutter
