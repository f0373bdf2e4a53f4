#pragma once

#include "content/Palette.h"
#include "engine/render/MeshRenderer.h"

#include <functional>

namespace Keldor {

/// A model in the making. Every step gives a new shape, so that steps chain and a part can be used twice:
///
///     MeshPtr MushroomMesh() {
///         static const MeshPtr mesh =
///             (Shapes::Rod({0, 0, 0}, {0, 0.2f, 0}, 0.06f, 0.04f).Paint(Palette::Cream) +
///              Shapes::Dome(0.16f, 0.1f).Move({0, 0.18f, 0}).Paint(Palette::Red)).ToMesh();
///         return mesh;
///     }
///     AddModel(root, "Mushroom", MushroomMesh(), {.position = {1, 0, 0}});
///
/// Shapes start white and smooth. Living things stay smooth; scenery ends in `Faceted()`, after its paint.
class [[nodiscard]] Shape {
public:
    struct Vertex {
        Vector3 position, normal;
        Color color;
    };
    using Painter = std::function<Color(Vector3 position, Vector3 normal)>;

    /// Each vertex's index is its place in `Vertices()`.
    std::uint32_t AddVertex(const Vertex& vertex);
    /// The front is the side that Cross(b - a, c - a) points to. A triangle with two corners in one place is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    Bounds GetBounds() const;

    Shape& operator+=(const Shape& other);
    Shape operator+(const Shape& other) const;

    Shape Move(Vector3 offset) const;
    /// About the origin, in Euler degrees: {pitch, yaw, roll}.
    Shape Rotate(Vector3 angles) const;
    /// Turns the shape's +y to `direction`.
    Shape Aim(Vector3 direction) const;
    Shape Scale(float factor) const;
    Shape Scale(Vector3 factors) const;
    /// Scales, rotates and then moves.
    Shape Place(const Placement& placement) const;
    Shape Transformed(const Matrix4& matrix) const;
    /// The reflection in the plane x = 0.
    Shape Mirror() const;
    /// The shape and its reflection: eyes, ears, handles.
    Shape Paired() const;
    /// `count` copies, evenly turned about the y axis: petals, legs, a ring of stones.
    Shape Ring(int count) const;
    /// Moves every vertex; the normals follow.
    Shape Deform(const std::function<Vector3(Vector3 position)>& move) const;
    /// Curls the +y axis towards +z, by `degrees` over each unit of height.
    Shape Bend(float degrees) const;
    /// Pushes the surface about by up to `amount`, in bumps about `size` across. A closed shape stays closed.
    Shape Roughen(float amount, float size, int seed = 0) const;
    /// Seen from within: the lining of a bowl, a dome of sky.
    Shape InsideOut() const;
    /// Without the triangles whose middle and normal pass the test: what is buried, or an opening.
    Shape Without(const std::function<bool(Vector3 position, Vector3 normal)>& isRemoved) const;

    Shape Paint(Color color) const;
    /// A colour for each vertex, blending across the faces.
    Shape Paint(const Painter& painter) const;
    /// A colour for each face, from its middle, with crisp borders: stripes, patches, the cut ends of a log.
    Shape PaintFaces(const Painter& painter) const;
    /// Blends from the shape's lowest point to its highest.
    Shape Gradient(Color bottom, Color top) const;
    /// Flat faces, each lighter or darker by up to `variation`.
    Shape Faceted(float variation = 0.04f) const;
    /// Averages the normals of faces that meet at less than `creaseAngle`.
    Shape Smooth(float creaseAngle = 180) const;

    /// For a mesh that needs more (bones, further submeshes) before it is shared.
    Mesh ToMeshData(std::string name = {}) const;
    /// Make it once and keep it in a `static const`.
    MeshPtr ToMesh(std::string name = {}) const;

private:
    template <class Change>
    Shape withVertices(const Change& change) const;
    Shape unshared() const;
    Vector3 faceCenter(std::size_t firstIndex) const;
    /// Along the face's normal, and twice its area long.
    Vector3 faceSpan(std::size_t firstIndex) const;

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

/// The kit. Every shape but the leaf is closed and faces outwards. Round ones have `sides` faces about their axis, and
/// keep an edge sharp where their profile turns by more than 50 degrees.
namespace Shapes {

/// A point on a tube's centre line.
struct Knot {
    Vector3 position;
    float radius = 0.1f;
};

enum class Ends { Flat, Round };

struct TubeStyle {
    int sides = 8;
    /// Stretches between one knot and the next. Above 1, the tube is a smooth curve through its knots.
    int steps = 4;
    Ends ends = Ends::Round;
};

struct LeafStyle {
    float length = 1, width = 0.35f;
    /// Degrees by which the tip has curled downwards.
    float droop = 40;
    /// Degrees by which the halves rise from the rib; negative hangs them like a roof.
    float fold = 15;
    /// Where it is widest, from 0 at the stalk to 1 at the tip.
    float widest = 0.4f;
    /// How deeply the edges are notched, from 0 to 1: a palm frond has about 0.5.
    float notch = 0;
    int steps = 5;
};

/// Turns a profile of {radius, height} about the y axis. Run it from the bottom up the outside (and, for a bowl, on
/// down the inside); an end off the axis is capped flat.
Shape Lathe(const std::vector<Vector2>& profile, int sides = 12);
/// Sweeps a circle along the knots: branches, horns, tails, ropes, handles. A radius of 0 makes a point.
Shape Tube(const std::vector<Knot>& knots, const TubeStyle& style = {});
/// An outline in the xy plane (either way round, concave or not), `depth` thick about z = 0: blades, fins, signs.
Shape Extrude(const std::vector<Vector2>& outline, float depth, float bevel = 0);

/// About the origin.
Shape Ellipsoid(Vector3 radii, int sides = 12);
Shape Sphere(float radius, int sides = 12);
/// A ball of even triangles, for faceted things: 20 at detail 0, 80 at 1, 320 at 2.
Shape Geosphere(float radius, int detail = 1);
/// About the origin; `size` is the whole extent. With one step the edges are plain bevels.
Shape RoundedBox(Vector3 size, float radius, int steps = 2);
/// Lying flat about the origin; `thickness` is the radius of its tube.
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
/// A faceted grey boulder about the origin, different for each seed.
Shape Rock(Vector3 radii, int seed = 0, int detail = 1);

/// Standing on the origin, with bevelled rims.
Shape Cylinder(float radius, float height, float bevel = 0, int sides = 12);
Shape Cone(float radius, float height, int sides = 12);
Shape Dome(float radius, float height, int sides = 12);

/// Between two points, with round ends that reach beyond them.
Shape Capsule(Vector3 from, Vector3 to, float radius, int sides = 10);
Shape Capsule(Knot from, Knot to, int sides = 10);
/// Between two points, with flat ends.
Shape Rod(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides = 8);

/// Grows from the origin along +z, face up. It has two sides and no thickness: also petals, feathers and grass.
Shape Leaf(const LeafStyle& style = {});

/// A smooth curve through the points, for a profile, or for an outline when closed.
std::vector<Vector2> Curved(const std::vector<Vector2>& points, int steps = 3, bool isClosed = false);
/// An outline with its first point straight up.
std::vector<Vector2> StarOutline(int points, float outerRadius, float innerRadius);

/// Smooth noise in [-1, 1] with bumps about a unit across.
float Noise(Vector3 position, int seed = 0);

} // namespace Shapes

/// Adds a child that draws the mesh.
MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, const Placement& placement = {},
                       const Material& material = {});
/// Makes the object itself draw the mesh.
MeshRenderer& AddModel(SceneObject& object, MeshPtr mesh, const Material& material = {});

} // namespace Keldor
