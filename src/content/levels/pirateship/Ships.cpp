#include "content/levels/pirateship/Ships.h"

#include "content/Palette.h"

namespace Keldor::Levels::PirateShips {
namespace {

using namespace Shapes;
namespace P = Palette;

struct Livery {
    Color hull, stripe, deck, sail, flag, trim;
    /// Ragged sails for the ghosts.
    bool isTattered = false;
};

Livery liveryOf(Fleet fleet) {
    switch (fleet) {
    case Fleet::Pirate: return {P::DarkBark, P::DarkRed, P::Plank, P::Charcoal, P::Black, P::Gold};
    case Fleet::Riche: return {P::White, P::Navy, P::CutWood, P::Cream, P::Magenta, P::Gold};
    case Fleet::Ghost:
        return {Lerp(P::DarkRock, P::Teal, 0.35f),
                P::Lime,
                Lerp(P::Driftwood, P::Teal, 0.3f),
                Lerp(P::Cotton, P::Lagoon, 0.35f),
                P::Lime,
                P::Lime,
                true};
    }
    return {};
}

/// The lower half of a long ellipsoid with a flat deck, upswept at both ends.
Shape hull(const Livery& livery, Vector3 size) {
    return Ellipsoid({size.x / 2, size.y, size.z / 2}, 16)
        .Deform([size](Vector3 p) {
            const float along = p.z / (size.z / 2);
            const float sweep = along * along * size.y * 0.45f;
            return Vector3{p.x, Min(p.y, size.y * 0.35f) + sweep * (p.y > 0 ? 1.0f : 0.4f), p.z};
        })
        .Paint([livery, size](Vector3 p, Vector3 normal) {
            if (normal.y > 0.8f && p.y > 0)
                return livery.deck;
            if (Abs(p.y - size.y * 0.15f) < size.y * 0.09f)
                return livery.stripe;
            return livery.hull;
        })
        .Faceted(0.03f);
}

/// A square sail bellied forward, hanging from a yard at `height`.
Shape sail(const Livery& livery, float width, float height, float drop) {
    std::vector<Vector2> outline{{-width / 2, 0}, {width / 2, 0}, {width * 0.45f, -drop}, {-width * 0.45f, -drop}};
    if (livery.isTattered)
        outline = {{-width / 2, 0},
                   {width / 2, 0},
                   {width * 0.45f, -drop * 0.8f},
                   {width * 0.3f, -drop},
                   {width * 0.1f, -drop * 0.75f},
                   {-width * 0.15f, -drop},
                   {-width * 0.3f, -drop * 0.8f},
                   {-width * 0.45f, -drop}};
    const Shape cloth = Extrude(outline, 0.04f).Deform([width, drop](Vector3 p) {
        const float across = p.x / (width / 2), down = -p.y / drop;
        return Vector3{p.x, p.y, p.z + (1 - across * across) * Sin(down * 180) * 0.35f * width / 2};
    });
    const Shape yard = Capsule({-width * 0.55f, 0, 0}, {width * 0.55f, 0, 0}, 0.06f, 6).Paint(P::DarkBark);
    return (cloth.Paint(livery.sail) + yard).Move({0, height, 0.12f});
}

Shape mast(const Livery& livery, float height, float sailWidth, int sails) {
    Shape shape = Cylinder(0.11f, height, 0, 8).Paint(P::Bark);
    const float drop = height * 0.38f;
    for (int i = 0; i < sails; ++i)
        shape += sail(livery, sailWidth * (1 - 0.22f * i), height * 0.92f - i * (drop + 0.2f), drop);
    shape += Extrude({{0, 0}, {0.9f, -0.12f}, {0.75f, -0.28f}, {0.95f, -0.45f}, {0, -0.5f}}, 0.03f)
                 .Paint(livery.flag)
                 .Rotate({0, 90, 0})
                 .Move({0, height + 0.5f, 0});
    return shape;
}

/// Raised at the stern, sloping forwards, with a row of lit windows and a rail round its top.
Shape sternCastle(const Livery& livery, Vector3 size) {
    const float length = size.z * 0.24f, height = size.y * 0.9f, width = size.x * 0.78f;
    const Shape block =
        Extrude({{-length / 2, 0}, {length / 2, 0}, {length * 0.3f, height}, {-length * 0.6f, height}}, width, 0.08f)
            .Rotate({0, 90, 0})
            .Paint(livery.hull)
            .Faceted(0.03f);
    Shape castle = block;
    for (int i = -1; i <= 1; ++i)
        castle += Ellipsoid({0.13f, 0.12f, 0.03f}, 8)
                      .Paint(P::FlameCore)
                      .Move({i * width * 0.28f, height * 0.5f, -length * 0.55f});
    for (const float side : {-1.0f, 1.0f})
        castle += Capsule({side * width * 0.5f, height + 0.2f, -length * 0.6f},
                          {side * width * 0.5f, height + 0.2f, length * 0.3f}, 0.04f, 6)
                      .Paint(livery.trim);
    castle +=
        Capsule({-width * 0.5f, height + 0.2f, -length * 0.6f}, {width * 0.5f, height + 0.2f, -length * 0.6f}, 0.04f, 6)
            .Paint(livery.trim);
    return castle.Move({0, size.y * 0.3f, -size.z * 0.36f});
}

} // namespace

MeshPtr ShipMesh(Fleet fleet, bool isGrand) {
    static MeshPtr meshes[3][2];
    MeshPtr& mesh = meshes[static_cast<int>(fleet)][isGrand];
    if (mesh)
        return mesh;
    const Livery livery = liveryOf(fleet);
    const Vector3 size = isGrand ? Vector3{3.2f, 1.5f, 10} : Vector3{2.2f, 1.0f, 6.5f};
    Shape ship = hull(livery, size).Move({0, -size.y * 0.3f, 0});
    ship += Rod({0, size.y * 0.5f, size.z * 0.45f}, {0, size.y * 1.1f, size.z * 0.72f}, 0.08f, 0.04f).Paint(P::Bark);
    if (isGrand) {
        ship += sternCastle(livery, size);
        ship += mast(livery, 7, 3.4f, 2).Move({0, size.y * 0.3f, size.z * 0.05f});
        ship += mast(livery, 5.6f, 2.8f, 2).Move({0, size.y * 0.3f, size.z * 0.3f});
        ship += mast(livery, 5, 2.4f, 1).Move({0, size.y * 0.9f, -size.z * 0.3f});
        ship += Capsule({-size.x * 0.47f, size.y * 0.28f, -size.z * 0.3f},
                        {-size.x * 0.47f, size.y * 0.28f, size.z * 0.3f}, 0.06f, 6)
                    .Paint(livery.trim)
                    .Paired();
    } else {
        ship += mast(livery, 4.6f, 2.6f, 1).Move({0, size.y * 0.3f, 0});
    }
    mesh = ship.ToMesh();
    return mesh;
}

MeshPtr CutlassMesh(Color blade, Color hilt) {
    const std::vector<Vector2> outline{{-0.03f, 0},
                                       {0.03f, 0},
                                       {0.035f, BladeLength * 0.5f},
                                       {0.05f, BladeLength * 0.85f},
                                       {0, BladeLength},
                                       {-0.04f, BladeLength * 0.7f},
                                       {-0.03f, BladeLength * 0.3f}};
    const Shape bladeShape =
        Extrude(outline, 0.012f, 0.004f).Rotate({90, 0, 0}).Rotate({0, 0, 90}).Gradient(blade, P::Glass);
    const Shape guard = Capsule({0, -0.08f, 0.01f}, {0, 0.08f, 0.01f}, 0.02f, 6) +
                        Capsule({-0.045f, 0, 0.01f}, {0.045f, 0, 0.01f}, 0.018f, 6);
    const Shape grip = Capsule({0, 0, -0.14f}, {0, 0, -0.01f}, 0.026f, 6).Paint(P::Leather) +
                       Sphere(0.035f, 8).Move({0, 0, -0.16f}).Paint(hilt);
    return (bladeShape + guard.Paint(hilt) + grip).ToMesh();
}

} // namespace Keldor::Levels::PirateShips
