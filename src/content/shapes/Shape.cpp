/*
 * Holds a mesh as vertices and a list of indices, three to a triangle, and derives changed copies
 * of it. Moves, turns and scalings go through Transformed, while free changes of form go through
 * Deform, which works out new normals. PaintFaces, Faceted and Smooth first give each triangle its
 * own vertices, so that neighbours can differ in colour or normal. Adding vertices, triangles or
 * another shape changes the shape in place.
 */
#include "content/shapes/Shape.h"

#include "engine/math/RandomGenerator.h"

#include <array>
#include <map>

namespace Keldor {

std::uint32_t Shape::AddVertex(const Vertex& vertex) {
    _vertices.push_back(vertex);
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

// Leaves out a triangle with two corners in the same place, as where a quad narrows to a point.
// Its vertices stay. An index without a vertex throws.
void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 first = _vertices.at(a).position, second = _vertices.at(b).position, third = _vertices.at(c).position;
    if (first != second && second != third && third != first)
        _indices.insert(_indices.end(), {a, b, c});
}

// Goes by the triangles, so vertices that none of them uses do not count.
Bounds Shape::GetBounds() const {
    Bounds bounds;
    for (const std::uint32_t index : _indices)
        bounds.Include(_vertices[index].position);
    return bounds;
}

Shape& Shape::operator+=(const Shape& other) {
    // A vector cannot insert its own range, and the loop below would chase a list that grows, so a
    // shape is added to itself by way of a copy.
    if (&other == this)
        return *this += Shape(other);
    // The other's indices start after the present vertices: with 4 here, its index 0 becomes 4.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    for (const std::uint32_t index : other._indices)
        _indices.push_back(first + index);
    return *this;
}

Shape Shape::operator+(const Shape& other) const {
    Shape sum = *this;
    sum += other;
    return sum;
}

// Leaves the triangles as they are, so a change that turns them over has to swap their corners as
// well.
template <class Change>
Shape Shape::withVertices(const Change& change) const {
    Shape result = *this;
    for (Vertex& vertex : result._vertices)
        change(vertex);
    return result;
}

// Gives every corner a vertex of its own, in the order of the indices: a quad with 4 vertices and
// 6 indices gets 6 vertices. Corner i is then vertex i, which lets callers use one number for the
// old corner and the new vertex.
Shape Shape::unshared() const {
    Shape result;
    result._vertices.reserve(_indices.size());
    result._indices.reserve(_indices.size());
    for (const std::uint32_t index : _indices)
        result._indices.push_back(result.AddVertex(_vertices[index]));
    return result;
}

// `firstIndex` has to be a multiple of 3, here and in faceSpan, or corners of two triangles get
// mixed.
Vector3 Shape::faceCenter(std::size_t firstIndex) const {
    const std::uint32_t* face = &_indices[firstIndex];
    return (_vertices[face[0]].position + _vertices[face[1]].position + _vertices[face[2]].position) / 3;
}

// Points along the face's normal and is twice its area long: corners at the origin, (2, 0, 0) and
// (0, 1, 0) give length 2. Smooth uses that length as a weight; the others normalize it.
Vector3 Shape::faceSpan(std::size_t firstIndex) const {
    const std::uint32_t* face = &_indices[firstIndex];
    const Vector3 corner = _vertices[face[0]].position;
    return Cross(_vertices[face[1]].position - corner, _vertices[face[2]].position - corner);
}

Shape Shape::Move(Vector3 offset) const {
    return withVertices([&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Rotate(Vector3 angles) const {
    return Place({.rotation = angles});
}

// Takes the shape's own up axis to `direction`.
Shape Shape::Aim(Vector3 direction) const {
    return Transformed(Matrix4::Compose({}, Quaternion::FromTo(Vector3::Up, direction)));
}

Shape Shape::Scale(float factor) const {
    return Scale(Vector3::All(factor));
}

Shape Shape::Scale(Vector3 factors) const {
    return Transformed(Matrix4::Scaling(factors));
}

Shape Shape::Place(const Placement& placement) const {
    return Transformed(placement.ToMatrix());
}

Shape Shape::Transformed(const Matrix4& matrix) const {
    // Normals need the inverse transpose to stay upright on a stretched surface: halving y takes
    // the normal of a slope from (1, 1, 0) towards (1, 2, 0), as the slope gets flatter. The
    // matrix must have an inverse, so no scale may be zero.
    const Matrix4 forNormals = matrix.Inverse().Transposed();
    Shape result = withVertices([&](Vertex& vertex) {
        vertex.position = matrix.MultiplyPoint(vertex.position);
        vertex.normal = forNormals.MultiplyVector(vertex.normal).Normalized();
    });
    // Mirroring reverses the order of the corners, and with it the side a triangle faces. Swapping
    // two of them turns it back, in step with the normals.
    if (matrix.IsMirroring())
        for (std::size_t i = 0; i < _indices.size(); i += 3)
            std::swap(result._indices[i + 1], result._indices[i + 2]);
    return result;
}

Shape Shape::Mirror() const {
    return Scale({-1, 1, 1});
}

Shape Shape::Paired() const {
    return *this + Mirror();
}

// Copies at even steps about the y axis, the first one unturned: 4 gives 0, 90, 180 and 270
// degrees. A count of 0 gives an empty shape.
Shape Shape::Ring(int count) const {
    Shape ring;
    for (int i = 0; i < count; ++i)
        ring += Rotate({0, 360.0f * i / count, 0});
    return ring;
}

// Finds each new normal by moving two more points close to the vertex, one to either side
// direction along the surface, and crossing the differences. `move` is thus called three times per
// vertex, also for points just off the mesh, and has to give the same answer for the same point.
Shape Shape::Deform(const std::function<Vector3(Vector3)>& move) const {
    // Goes with the size of the shape: 0.004 for a diagonal of 2.
    const float probe = GetBounds().Size().Length() * 0.002f;
    Shape result = withVertices([&](Vertex& vertex) {
        const Quaternion frame = Quaternion::FromTo(Vector3::Forward, vertex.normal);
        const Vector3 moved = move(vertex.position);
        const Vector3 across = (move(vertex.position + frame * Vector3::Right * probe) - moved) / probe;
        const Vector3 along = (move(vertex.position + frame * Vector3::Up * probe) - moved) / probe;
        const Vector3 normal = Cross(across, along).Normalized();
        vertex.position = moved;
        // Where `move` squeezes the surroundings to a line or a point there is no new normal, and
        // the old one stays.
        vertex.normal = normal == Vector3::Zero ? vertex.normal : normal;
    });
    // A facet, which has its vertices to itself and one normal for all three, stays a facet.
    std::vector<int> uses(_vertices.size());
    for (const std::uint32_t index : _indices)
        ++uses[index];
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        const auto isOwn = [&](std::size_t corner) {
            return uses[_indices[corner]] == 1 && _vertices[_indices[corner]].normal == _vertices[_indices[i]].normal;
        };
        // The probed normals can differ between the three corners and would make the facet look
        // round, so it takes the normal of the moved triangle itself.
        if (isOwn(i) && isOwn(i + 1) && isOwn(i + 2))
            for (std::size_t corner = i; corner < i + 3; ++corner)
                result._vertices[_indices[corner]].normal = result.faceSpan(i).Normalized();
    }
    return result;
}

// Bends the y axis towards +z, by `degrees` for each unit of height. At 90 the radius is about
// 0.64, and the point (0, 1, 0) goes to about (0, 0.64, 0.64). Lengths along z = 0 are kept, and
// points at height 0 stay in place.
Shape Shape::Bend(float degrees) const {
    // Next to no bend would need an endless radius.
    if (Abs(degrees) < 0.01f)
        return *this;
    const float radius = 1 / Radians(degrees);
    return Deform([&](Vector3 p) {
        const float angle = p.y * degrees, reach = radius - p.z;
        return Vector3{p.x, reach * Sin(angle), radius - reach * Cos(angle)};
    });
}

// The shift depends on the place and the seed, so vertices in the same place move together and
// seams stay closed. A larger `size` makes broader bumps; it must not be 0.
Shape Shape::Roughen(float amount, float size, int seed) const {
    return Deform([&](Vector3 p) {
        // Three numbers for each seed, one per axis, without overlap: seed 2 takes 6 to 8, seed 3
        // takes 9 to 11.
        const auto noise = [&](int axis) { return Shapes::Noise(p / size, seed * 3 + axis); };
        return p + Vector3{noise(0), noise(1), noise(2)} * amount;
    });
}

// Normals and corner order have to turn together, or the lighting and the visible side would
// disagree.
Shape Shape::InsideOut() const {
    Shape result = withVertices([](Vertex& vertex) { vertex.normal = -vertex.normal; });
    for (std::size_t i = 0; i < _indices.size(); i += 3)
        std::swap(result._indices[i + 1], result._indices[i + 2]);
    return result;
}

// `isRemoved` gets the center and the unit normal of each triangle. Vertices are copied when a
// kept triangle first needs them, so shared ones stay shared and those left without a triangle
// drop out.
Shape Shape::Without(const std::function<bool(Vector3, Vector3)>& isRemoved) const {
    constexpr std::uint32_t Unused = ~0u;
    Shape result;
    std::vector<std::uint32_t> newIndices(_vertices.size(), Unused);
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        if (isRemoved(faceCenter(i), faceSpan(i).Normalized()))
            continue;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            std::uint32_t& index = newIndices[_indices[corner]];
            if (index == Unused)
                index = result.AddVertex(_vertices[_indices[corner]]);
            result._indices.push_back(index);
        }
    }
    return result;
}

Shape Shape::Paint(Color color) const {
    return withVertices([&](Vertex& vertex) { vertex.color = color; });
}

// Asks once per vertex, so colors run into each other across a face; PaintFaces asks once per
// triangle and gives hard borders.
Shape Shape::Paint(const Painter& painter) const {
    return withVertices([&](Vertex& vertex) { vertex.color = painter(vertex.position, vertex.normal); });
}

Shape Shape::PaintFaces(const Painter& painter) const {
    Shape result = unshared();
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        const Color color = painter(faceCenter(i), faceSpan(i).Normalized());
        for (std::size_t corner = i; corner < i + 3; ++corner)
            result._vertices[corner].color = color;
    }
    return result;
}

// With heights from 0 to 2, a vertex at 0.5 gets a quarter of the way to `top`. Colors between
// vertices are blended, so a long face has only those of its corners.
Shape Shape::Gradient(Color bottom, Color top) const {
    const Bounds bounds = GetBounds();
    return Paint([&](Vector3 p, Vector3) { return Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, p.y)); });
}

Shape Shape::Faceted(float variation) const {
    // The cosine of about 1.8 degrees.
    constexpr float Coplanar = 0.9995f;
    Shape result = unshared();
    // Seeded with the number of indices, so the same shape gets the same shades each time.
    RandomGenerator random(_indices.size());
    Vector3 lastNormal;
    float shade = 1;
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        const Vector3 normal = faceSpan(i).Normalized();
        // The triangles of one flat face follow each other, and share a shade.
        if (Dot(normal, lastNormal) < Coplanar)
            shade = 1 + random.Range(-variation, variation);
        lastNormal = normal;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            Vertex& vertex = result._vertices[corner];
            const Color color = vertex.color.Shaded(shade);
            vertex.normal = normal;
            // A shade above 1 can push a channel past full, so each is capped; alpha is kept.
            vertex.color = {Min(color.r, 1), Min(color.g, 1), Min(color.b, 1), color.a};
        }
    }
    return result;
}

// Averages the faces that meet at a place, the larger ones counting for more, but only those
// within `creaseAngle` of the corner's own face. The sides of a cube meet at a right angle, so any
// smaller crease angle keeps its edges hard.
Shape Shape::Smooth(float creaseAngle) const {
    // Corners are matched by exact position, whether they share a vertex or not; the array gives
    // the map an order to sort by.
    const auto placeOf = [&](std::size_t corner) {
        const Vector3 p = _vertices[_indices[corner]].position;
        return std::array{p.x, p.y, p.z};
    };
    std::map<std::array<float, 3>, std::vector<Vector3>> spansAt;
    for (std::size_t corner = 0; corner < _indices.size(); ++corner)
        spansAt[placeOf(corner)].push_back(faceSpan(corner - corner % 3));

    Shape result = unshared();
    for (std::size_t corner = 0; corner < _indices.size(); ++corner) {
        // Rounds down to the first corner of the triangle: 7 gives 6.
        const Vector3 own = faceSpan(corner - corner % 3);
        Vector3 sum;
        for (const Vector3 span : spansAt[placeOf(corner)])
            if (Angle(own, span) <= creaseAngle)
                sum += span;
        // The two sides of a leaf cancel out.
        result._vertices[corner].normal = (sum.Length() > own.Length() * 0.01f ? sum : own).Normalized();
    }
    return result;
}

Mesh Shape::ToMeshData(std::string name) const {
    Mesh mesh{.name = std::move(name), .submeshes = {_indices}};
    for (const Vertex& vertex : _vertices) {
        mesh.positions.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        mesh.colors.push_back(vertex.color);
    }
    return mesh;
}

MeshPtr Shape::ToMesh(std::string name) const {
    return Share(ToMeshData(std::move(name)));
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, const Placement& placement,
                       const Material& material) {
    return AddModel(parent.AddChild(std::move(name), placement), std::move(mesh), material);
}

MeshRenderer& AddModel(SceneObject& object, MeshPtr mesh, const Material& material) {
    // Glowing or see-through models cast no shadow.
    const bool isSolid = material.shading == Shading::Lit && material.blend == Blend::Opaque;
    return object.AddComponent<MeshRenderer>(
        {.mesh = std::move(mesh), .materials = {material}, .castsShadow = isSolid});
}

} // namespace Keldor
