/*
 * Generates the ships, their wakes and the cutlasses as meshes, with no model files. shipParts
 * takes a fleet's colours and a set of sizes, lofts the hull from the curves in Lines and hangs
 * everything else on those same curves, so that ports, shrouds, castle and wake follow any change
 * of the hull. Its result is kept in three shapes that need different materials, and makeShipMesh
 * turns them into submeshes in a fixed order. Finished meshes are cached: ships by fleet and size,
 * wakes by size, cutlasses by their two colours. PrepareFleet can fill the ship and wake caches on
 * another thread before AddShip and AddWake ask for them.
 */
#include "content/levels/pirateship/Ships.h"

#include "content/Palette.h"

#include <mutex>

namespace Keldor::Levels::PirateShips {
namespace {

using namespace Shapes;
namespace P = Palette;

struct Livery {
    Color hull, bottom, stripe, deck, trim, sail, sailStripe, flag, rigging, window;
    // Decides more than the picture on the sail: the ports along the hull, the cut of the flag and
    // whether the emblem is lit all go by it.
    enum class Emblem { Skull, Coin, Moon } emblem;
    /// Ragged, holed sails that glow in the dark, and warped planks.
    bool isHaunted = false;
    /// Every other cloth of a sail in `sailStripe`.
    bool isStriped = false;
};

// sailStripe is read only when isStriped is set; the fleets without stripes give it the sail's own
// colour.
Livery liveryOf(Fleet fleet) {
    switch (fleet) {
    case Fleet::Pirate:
        return {.hull = P::DarkBark,
                .bottom = P::Charcoal,
                .stripe = P::DarkRed,
                .deck = P::Plank,
                .trim = P::Gold,
                .sail = P::Charcoal,
                .sailStripe = P::Charcoal,
                .flag = P::Black,
                .rigging = P::Leather,
                .window = P::FlameCore,
                .emblem = Livery::Emblem::Skull};
    case Fleet::Riche:
        return {.hull = P::White,
                .bottom = P::Navy,
                .stripe = P::Navy,
                .deck = P::CutWood,
                .trim = P::Gold,
                .sail = P::Cream,
                .sailStripe = P::Navy,
                .flag = P::Magenta,
                .rigging = P::Rope,
                .window = P::FlameCore,
                .emblem = Livery::Emblem::Coin,
                .isStriped = true};
    case Fleet::Ghost:
        return {.hull = Lerp(P::DarkRock, P::Teal, 0.35f),
                .bottom = P::Flint,
                .stripe = P::Lime,
                .deck = Lerp(P::Driftwood, P::Teal, 0.3f),
                .trim = Lerp(P::Driftwood, P::Lagoon, 0.4f),
                .sail = Lerp(P::Cotton, P::Lagoon, 0.6f),
                .sailStripe = Lerp(P::Cotton, P::Lagoon, 0.6f),
                .flag = Lerp(P::Cotton, P::Lime, 0.4f),
                .rigging = P::Driftwood,
                .window = P::Lime,
                .emblem = Livery::Emblem::Moon,
                .isHaunted = true};
    }
    // Reached when no case matches. The emblem is then zero, which is Skull, and both flags are
    // false.
    return {};
}

/// The sizes of a ship, in metres.
struct Build {
    // The length runs along z and the beam is the full width. The draft is measured down from the
    // water at y = 0, the bulwark up from the deck, and the sheer is what the rail gains on top of
    // that at the bow.
    float length, beam, draft, bulwark, sheer;
    float castleLength, castleHeight;
    // How far the bowsprit runs out ahead of the stem; it climbs by 0.45 of that on the way.
    float jibReach;
};

constexpr Build Grand{10, 3.2f, 0.9f, 0.42f, 0.75f, 2.6f, 1.8f, 1.3f};
constexpr Build Plain{6.6f, 2.3f, 0.7f, 0.36f, 0.45f, 1.5f, 1.05f, 0.9f};

/// The parts that draw in their own way.
struct Parts {
    // Wood is drawn with the plain material, lamps unlit, and glow with a faint light of its own.
    // Anything added to a shape takes on that material, whatever its colour.
    Shape wood, lamps, glow;
};

// Compared with the squared length of a cross product, which is twice the triangle's area,
// squared. The limit so lies at an area of about 1.6 square centimetres.
constexpr float Thin = 1e-7f;

constexpr float square(float value) {
    return value * value;
}

/// Two triangles, each facing the side that Cross(b - a, c - a) points to; a sliver is left out.
void addQuad(Shape& shape, std::array<Vector3, 4> corners, std::array<Color, 4> colors) {
    std::array<std::uint32_t, 4> at{};
    // Each quad brings four vertices of its own and shares none with its neighbours, so colours
    // can change sharply from one to the next.
    for (int i = 0; i < 4; ++i)
        at[i] = shape.AddVertex({corners[i], {0, 1, 0}, colors[i]});
    // The corners have to go round the quad in order, as it is split from the first to the third.
    // A single triangle can be had by repeating the first corner at the end: the second half is
    // then a sliver and is dropped.
    for (const auto [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}})
        if (Cross(corners[b] - corners[a], corners[c] - corners[a]).LengthSquared() > Thin)
            shape.AddTriangle(at[a], at[b], at[c]);
}

void addQuad(Shape& shape, std::array<Vector3, 4> corners, Color color) {
    addQuad(shape, corners, {color, color, color, color});
}

// ---------------------------------------------------------------- hull

/// The hull's lines along its length, with `along` from 0 at the stern to 1 at the bow.
struct Lines {
    Build build;

    // Half the width in three stretches: swelling from 74% at the stern to full at 0.45, straight
    // as far as 0.56, then rounding in to nothing at the bow. For Grand that is 1.18, 1.6 and 0
    // metres.
    float HalfBeam(float along) const {
        constexpr float Transom = 0.74f, Widest = 0.45f, BowStarts = 0.56f;
        if (along < Widest)
            return build.beam / 2 * Lerp(Transom, 1, SmoothStep(0, Widest, along));
        if (along < BowStarts)
            return build.beam / 2;
        const float bow = (along - BowStarts) / (1 - BowStarts);
        // A power of 0.5 would make the bow an ellipse; 0.55 is a little finer. Halfway into the
        // bow it gives 0.75 to the power of 0.55, still 85% of the beam. Max keeps rounding at the
        // very tip from handing Pow a negative number.
        return build.beam / 2 * Pow(Max(1 - bow * bow, 0), 0.55f);
    }
    /// The top of the bulwark: the sheer rises more to the bow than to the stern.
    float Gunwale(float along) const {
        constexpr float SternSheer = 0.7f;
        // Zero amidships and growing as a square towards both ends. On Grand the rail stands 0.42
        // above the deck in the middle, 1.17 at the bow and 0.95 at the stern.
        const float rise = along > 0.5f ? square((along - 0.5f) * 2) : SternSheer * square((0.5f - along) * 2);
        return DeckHeight + build.bulwark + build.sheer * rise;
    }
    // Heights under the water, so negative. The keel is deepest at 0.6 and rises towards both
    // ends: Grand goes from -0.9 there to -0.27 at the bow and -0.77 at the stern. The two
    // branches meet at 0.6 with the same value.
    float Keel(float along) const {
        if (along > 0.6f)
            return -build.draft * (1 - 0.7f * square((along - 0.6f) / 0.4f));
        return -build.draft * (1 - 0.15f * square((0.6f - along) / 0.6f));
    }
    // The middle of the ship is the origin and the bow points to +z, so Grand runs from -5 to 5.
    float Z(float along) const { return (along - 0.5f) * build.length; }
};

/// The right half of a cross-section, from the keel up the outside, over the rail and in across the deck to the middle.
enum Segment { Bottom0, Bottom1, Bottom2, Side, Stripe, Topside, Cap, Inside, Plank0, Plank1, Plank2, SegmentCount };
constexpr float BulwarkThickness = 0.09f, StripeDepth = 0.3f, TopsideDepth = 0.1f;

// One point more than there are segments: segment i runs from point i to point i + 1. The order
// must match the enum, because colours and the transom pick points by those names.
std::array<Vector2, SegmentCount + 1> section(const Lines& lines, float along) {
    const float w = lines.HalfBeam(along), g = lines.Gunwale(along), d = lines.Keel(along);
    // Towards the bow the half width shrinks below the bulwark's thickness. Without the clamp the
    // inner side would cross the middle line and come out on the other side.
    const float inner = Max(0.97f * w - BulwarkThickness, 0);
    return {{{0, d},
             {0.5f * w, 0.9f * d},
             {0.85f * w, 0.55f * d},
             {0.99f * w, 0},
             {w, g - StripeDepth},
             {0.99f * w, g - TopsideDepth},
             {0.97f * w, g},
             {inner, g},
             {inner, DeckHeight},
             {inner * 2 / 3, DeckHeight},
             {inner / 3, DeckHeight},
             {0, DeckHeight}}};
}

Color segmentColor(const Livery& livery, int segment) {
    switch (segment) {
    case Bottom0:
    case Bottom1:
    case Bottom2: return livery.bottom;
    case Stripe: return livery.stripe;
    case Cap: return livery.trim;
    // Halfway between hull and deck, so that the inner face of the bulwark stands out from both.
    case Inside: return Lerp(livery.hull, livery.deck, 0.5f);
    case Plank0:
    case Plank2: return livery.deck;
    // The plank between the other two is a tenth darker, which is what makes the deck read as
    // planks.
    case Plank1: return livery.deck.Shaded(0.9f);
    default: return livery.hull;
    }
}

/// Sprung planks, everywhere but on the deck, where the crew must stand level.
Vector3 warped(Vector3 p) {
    constexpr float Warp = 0.035f, Bumps = 1.4f;
    constexpr int Seed = 3;
    // An exact comparison works because section() puts DeckHeight unchanged into the deck's
    // points. The foot of the bulwark is such a point too, so no gap opens along the edge of the
    // deck.
    if (p.y == DeckHeight)
        return p;
    // The shift depends on nothing but the position, so the separate corners of neighbouring quads
    // move together and the hull does not crack. Two seeds keep the sideways and upright bumps
    // from running in step.
    return p + Vector3{Noise(p * Bumps, Seed), Noise(p * Bumps, Seed + 1) * 0.5f, 0} * Warp;
}

/// Lofted through cross-sections from the stern to a rounded bow, with a bulwark round a planked deck.
Shape hull(const Livery& livery, const Lines& lines) {
    // The stations crowd together towards the bow, where the width changes fastest, and straight
    // after the stern.
    constexpr float Stations[] = {0,     0.04f, 0.1f,  0.2f,  0.32f, 0.45f, 0.56f, 0.65f,
                                  0.73f, 0.8f,  0.86f, 0.91f, 0.95f, 0.98f, 1};
    constexpr int Half = SegmentCount;
    const auto ringOf = [&](float along) {
        const auto half = section(lines, along);
        const float z = lines.Z(along);
        std::vector<Vector3> ring;
        for (int i = 0; i <= Half; ++i)
            ring.push_back({half[i].x, half[i].y, z});
        // The left side, walked back from the deck to the keel. The first and last points lie on
        // the middle line and would be doubled by mirroring, so they are left out: 12 points and
        // 10 mirrored ones make a ring of 22.
        for (int i = Half - 1; i > 0; --i)
            ring.push_back({-half[i].x, half[i].y, z});
        return ring;
    };
    // Gives the left side the same colours in reverse. With 11 segments a side, edge 11 becomes
    // 10, the innermost plank, and edge 21 becomes 0, the bottom next to the keel.
    const auto segmentOf = [](int j) { return j < Half ? j : 2 * Half - j - 1; };

    Shape shape;
    std::vector<Vector3> last = ringOf(Stations[0]);
    for (std::size_t s = 1; s < std::size(Stations); ++s) {
        const std::vector<Vector3> ring = ringOf(Stations[s]);
        for (std::size_t j = 0; j < ring.size(); ++j) {
            // Wraps from the last point to the first, which closes the ring at the keel.
            const std::size_t next = (j + 1) % ring.size();
            // At the bow the width is zero and the last ring falls onto one upright line, so some
            // of these quads collapse; addQuad leaves those halves out.
            addQuad(shape, {last[j], last[next], ring[next], ring[j]}, segmentColor(livery, segmentOf(int(j))));
        }
        last = ring;
    }
    // The transom, and the inboard face of the stern's bulwark.
    const std::vector<Vector3> stern = ringOf(0);
    const auto mirrored = [](Vector3 p) { return Vector3{-p.x, p.y, p.z}; };
    // Closes the open stern with strips across from each point to its mirror image, coloured like
    // the side they meet. The strip for Cap has no height, as both its points are at the rail, and
    // drops out.
    for (int k = 0; k < Plank0; ++k)
        addQuad(shape, {stern[k], mirrored(stern[k]), mirrored(stern[k + 1]), stern[k + 1]}, segmentColor(livery, k));
    // A segment's name is also the index of its first point, so these are the top and the foot of
    // the bulwark's inner side. The corners go round the other way from the strips above, which
    // turns this face towards the deck.
    const Vector3 top = stern[Inside], foot = stern[Plank0];
    addQuad(shape, {top, foot, mirrored(foot), mirrored(top)}, segmentColor(livery, Inside));
    if (livery.isHaunted)
        shape = shape.Deform(warped);
    return shape.Faceted(0.035f);
}

/// Cannons run out of square ports for the pirates, brass portholes for the gangsters, gaping holes for the ghosts.
Shape hullSideDetails(const Livery& livery, const Lines& lines, int count) {
    Shape details;
    for (int i = 0; i < count; ++i) {
        // Spread evenly from 0.28 to 0.68, so five ports sit at 0.28, 0.38, 0.48, 0.58 and 0.68. A
        // single one would divide by zero, hence the fixed middle.
        const float along = Lerp(0.28f, 0.68f, count > 1 ? float(i) / float(count - 1) : 0.5f);
        // In total 0.42 below the rail, which is just under the coloured stripe, and following the
        // sheer from port to port.
        const float z = lines.Z(along), height = lines.Gunwale(along) - StripeDepth - 0.12f;
        const float x = lines.HalfBeam(along) + 0.01f;
        Shape port;
        switch (livery.emblem) {
        case Livery::Emblem::Skull:
            port = RoundedBox({0.04f, 0.26f, 0.3f}, 0.03f, 1).Paint(P::Charcoal) +
                   Rod({0, 0, 0}, {0.32f, 0, 0}, 0.07f, 0.055f, 8).Paint(P::Iron) +
                   Torus(0.07f, 0.025f, 8, 4).Rotate({0, 0, 90}).Move({0.3f, 0, 0}).Paint(P::Iron);
            break;
        case Livery::Emblem::Coin:
            port = Torus(0.11f, 0.035f, 10, 4).Rotate({0, 0, 90}).Paint(P::Gold) +
                   Ellipsoid({0.02f, 0.1f, 0.1f}, 8).Paint(P::Glass);
            break;
        case Livery::Emblem::Moon: port = Rock({0.03f, 0.16f, 0.22f}, i, 0).Paint(P::Charcoal); break;
        }
        // Modelled at the origin facing +x, moved out to the right side and then doubled onto the
        // left.
        details += port.Faceted(0.03f).Move({x, height, z}).Paired();
    }
    return details;
}

// ---------------------------------------------------------------- cloth

/// A cloth with some thickness over a grid of cells, from `at(u, v)` with u across and v down, both from 0 to 1; its
/// front faces +z. Cells that `isHole` picks are left open.
Shape cloth(int across, int down, const std::function<Vector3(float u, float v)>& at,
            const std::function<Color(int i, int j)>& colorOf, float thickness,
            const std::function<bool(int i, int j)>& isHole = {}) {
    Shape shape;
    // The back is the front shifted straight along -z and not along the cloth's normal, so the
    // cloth is thinner where it turns steeply.
    const Vector3 back{0, 0, -thickness};
    for (int j = 0; j < down; ++j)
        for (int i = 0; i < across; ++i) {
            if (isHole && isHole(i, j))
                continue;
            const float u0 = float(i) / float(across), u1 = float(i + 1) / float(across);
            const float v0 = float(j) / float(down), v1 = float(j + 1) / float(down);
            // Named round the cell from its top left: a and b above, c and d below.
            const Vector3 a = at(u0, v0), b = at(u1, v0), c = at(u1, v1), d = at(u0, v1);
            const Color color = colorOf(i, j);
            // Four triangles, two for the front and two for the back in the opposite turn. Each
            // repeats its first corner so that addQuad draws one triangle and drops the rest,
            // which gives each half of a bent cell its own vertices.
            addQuad(shape, {a, c, b, a}, color);
            addQuad(shape, {a, d, c, a}, color);
            addQuad(shape, {a + back, b + back, c + back, a + back}, color);
            addQuad(shape, {a + back, c + back, d + back, a + back}, color);
        }
    return shape;
}

// Width is that of the uncut cloth and drop the distance from the yard to the foot.
struct SailCut {
    float width, drop;
    /// How far the middle bellies forward.
    float belly;
};

Vector3 sailPoint(const SailCut& cut, float u, float v) {
    const float across = u * 2 - 1;
    // Wider at the foot, as a square sail is cut.
    const float x = across * cut.width / 2 * Lerp(0.9f, 1.05f, v);
    // Nothing at the two side edges and at the yard, where the cloth is held, and most in the
    // middle. Sin takes degrees: at v = 0.6 it is at its peak and the sail stands out by 1.09 of
    // the belly, at the foot by 0.65.
    const float z = cut.belly * (1 - across * across) * (Sin(v * 150) + 0.15f * v);
    return {x, -v * cut.drop, z};
}

// About one unit across and facing +z, like the other emblems, so that the caller can scale it
// straight to the size it wants.
Shape skullEmblem() {
    const Shape cranium = Extrude(Curved({{0, 0.5f},
                                          {0.42f, 0.32f},
                                          {0.42f, -0.05f},
                                          {0.22f, -0.22f},
                                          {-0.22f, -0.22f},
                                          {-0.42f, -0.05f},
                                          {-0.42f, 0.32f}},
                                         3, true),
                                  0.06f, 0.02f);
    const Shape jaw = RoundedBox({0.36f, 0.2f, 0.06f}, 0.05f, 1).Move({0, -0.3f, 0});
    // Set 3.5 cm forward in unit size, so that eyes and nose stand proud of the bone and are not
    // buried in it.
    const Shape eyes = Ellipsoid({0.12f, 0.13f, 0.03f}, 8).Move({0.17f, 0.08f, 0.035f}).Paired() +
                       Extrude({{0, -0.02f}, {0.06f, -0.14f}, {-0.06f, -0.14f}}, 0.02f).Move({0, 0, 0.035f});
    // One bone from corner to corner with two knobs at each end, lying just behind the skull. Its
    // mirror image makes the cross.
    const Shape bone = Capsule({-0.55f, -0.55f, -0.01f}, {0.55f, 0.55f, -0.01f}, 0.06f, 6) +
                       Sphere(0.08f, 6).Move({0.6f, 0.5f, -0.01f}) + Sphere(0.08f, 6).Move({0.5f, 0.6f, -0.01f}) +
                       Sphere(0.08f, 6).Move({-0.6f, -0.5f, -0.01f}) + Sphere(0.08f, 6).Move({-0.5f, -0.6f, -0.01f});
    return (cranium + jaw + bone + bone.Mirror()).Paint(P::Bone) + eyes.Paint(P::Charcoal);
}

Shape coinEmblem() {
    const Shape rim = Torus(0.46f, 0.06f, 16, 5).Rotate({90, 0, 0}).Paint(P::Gold);
    const Shape face = Extrude(Curved(StarOutline(8, 0.46f, 0.44f), 2, true), 0.04f).Paint(P::Magenta);
    const Shape star = Extrude(StarOutline(5, 0.36f, 0.15f), 0.06f, 0.02f).Move({0, 0, 0.03f}).Paint(P::Gold);
    return rim + face + star;
}

Shape moonEmblem() {
    constexpr int Steps = 10;
    std::vector<Vector2> outline;
    for (int i = 0; i <= Steps; ++i) {
        // The outer edge of the crescent, anticlockwise round the left side and open to the right.
        const float angle = Lerp(35, 325, float(i) / Steps);
        outline.push_back({Cos(angle) * 0.48f, Sin(angle) * 0.48f});
    }
    for (int i = Steps; i >= 0; --i) {
        // Back along the inner edge, in the opposite direction so that the outline does not cross
        // itself. This circle is smaller and set 0.2 to the right, which makes the horns: the
        // outer arc starts at (0.39, 0.28) and the inner one ends at (0.39, 0.31), nearly the same
        // spot.
        const float angle = Lerp(58, 302, float(i) / Steps);
        outline.push_back({0.2f + Cos(angle) * 0.36f, Sin(angle) * 0.36f});
    }
    return Extrude(outline, 0.05f, 0.015f).Paint(P::Lime);
}

Shape emblemOf(const Livery& livery) {
    switch (livery.emblem) {
    case Livery::Emblem::Skull: return skullEmblem();
    case Livery::Emblem::Coin: return coinEmblem();
    case Livery::Emblem::Moon: return moonEmblem();
    }
    return {};
}

/// A square sail bellied forward under its yard, which is at the origin; the sail hangs down from it.
Parts sail(const Livery& livery, const SailCut& cut, bool hasEmblem) {
    constexpr int Across = 6, Down = 4;
    constexpr float Thickness = 0.03f;
    const auto isHole = [&livery](int i, int j) {
        // A fixed pattern, so each haunted sail is torn alike. The sum picks one cell in each row,
        // in a slanting line: column 2 in row 0, then 3, 4 and 5 below. With columns 1 and 4 of
        // the last row that makes 6 holes in 24 cells.
        return livery.isHaunted && ((j == Down - 1 && (i == 1 || i == 4)) || (i * 7 + j * 3) % 10 == 4);
    };
    const auto at = [&cut, &livery](float u, float v) {
        // A tattered foot hangs in rags.
        const float rag = livery.isHaunted && v > 0.99f ? 1 - 0.12f * Abs(Sin(u * 900)) : 1;
        return sailPoint(cut, u, v * rag);
    };
    const auto colorOf = [&livery](int i, int j) {
        const Color color = livery.isStriped && i % 2 == 1 ? livery.sailStripe : livery.sail;
        // Lighter where the cloth bellies out most, so that it reads as filled with wind.
        const float middle = 1 - Abs((float(i) + 0.5f) / Across * 2 - 1);
        // Each row down is 4% darker, and the columns near the middle gain up to 12%: column 2
        // about 10%, the outermost ones 2%.
        return color.Shaded((1 - 0.04f * float(j)) * (1 + 0.12f * middle));
    };
    Parts parts;
    (livery.isHaunted ? parts.glow : parts.wood) += cloth(Across, Down, at, colorOf, Thickness, isHole).Faceted(0.02f);

    // The yard is 1.1 times the sail's width in all, so it sticks out beyond the cloth, which is
    // 0.9 wide at the head and 1.05 at the foot.
    const float yardHalf = cut.width * 0.55f;
    parts.wood += Tube({{{-yardHalf, 0, 0.04f}, 0.025f}, {{0, 0, 0.06f}, 0.07f}, {{yardHalf, 0, 0.04f}, 0.025f}},
                       {.sides = 6, .steps = 2})
                      .Paint(P::DarkBark)
                      .Faceted(0.03f);
    if (hasEmblem) {
        // 62% of the drop, leaving cloth to be seen above and below the emblem.
        const float size = cut.drop * 0.62f;
        const Shape emblem =
            emblemOf(livery).Scale(size).Move({0, -cut.drop * 0.5f, 0.03f + size * 0.1f}).Deform([&cut](Vector3 p) {
                // Works back from a point to its place on the sail, and the next line pushes it
                // forward by the belly there, so that the emblem bends with the cloth. This has to
                // come after Scale and Move, because it reads positions in the sail's space. The
                // clamps hold points beyond the edge to the edge's depth.
                const float u = Clamp(p.x / cut.width + 0.5f, 0, 1), v = Clamp(-p.y / cut.drop, 0, 1);
                return p + Vector3{0, 0, sailPoint(cut, u, v).z};
            });
        (livery.emblem == Livery::Emblem::Moon ? parts.lamps : parts.wood) += emblem.Faceted(0.02f);
    }
    return parts;
}

/// Waving from a pole at the origin, streaming aft along -z.
Shape flag(const Livery& livery, float length) {
    constexpr int Across = 5, Down = 3;
    const float height = length * 0.62f;
    const auto at = [length, height, &livery](float u, float v) {
        // Pennants taper; the pirates' flag is square-cut.
        const float taper = livery.emblem == Livery::Emblem::Skull ? 1 : 1 - 0.7f * u;
        return Vector3{Sin(u * 540) * 0.08f * u * length, -(v - 0.5f) * height * taper, -u * length};
    };
    // Leaving out the middle cell at the free end splits a haunted flag into two tails.
    const auto isHole = [&livery](int i, int j) { return livery.isHaunted && i == Across - 1 && j == 1; };
    Shape shape = cloth(
        Across, Down, [&at](float u, float v) { return at(u, v); },
        [&livery](int, int j) { return livery.flag.Shaded(1 - 0.05f * float(j)); }, 0.02f, isHole);
    // Turned to face sideways and doubled, so that the skull shows on both sides of the flag.
    // Without the 3 cm it would be sunk in the cloth.
    if (livery.emblem == Livery::Emblem::Skull)
        shape += skullEmblem().Scale(height * 0.55f).Rotate({0, 90, 0}).Move({0.03f, 0, -length * 0.45f}).Paired();
    return shape.Faceted(0.02f);
}

// ---------------------------------------------------------------- masts

struct MastPlan {
    /// Along the length from 0 at the stern to 1 at the bow.
    float along;
    float height;
    /// The widest sail; each above it is narrower.
    float sailWidth;
    // Counted from the bottom: sail 0 is the lowest.
    int sails;
    // The emblem goes on the lowest sail, and shipParts also gives the mast that bears it the
    // longest flag.
    bool hasNest, hasEmblem;
};

/// Degrees about the mast: the yards are braced round so that the sails meet the wind on the quarter.
constexpr float Brace = -28;

// Built with the foot of the mast at the origin; shipParts moves it to its place on the deck. A
// flagLength of 0 leaves the flag out.
Parts mast(const Livery& livery, const MastPlan& plan, float flagLength) {
    Parts parts;
    const float h = plan.height;
    parts.wood += Lathe({{0.13f, 0}, {0.12f, h * 0.5f}, {0.08f, h}, {0.06f, h + 0.3f}, {0, h + 0.34f}}, 8)
                      .Paint(P::Bark)
                      .Faceted(0.03f);
    parts.wood += Sphere(0.08f, 6).Move({0, h + 0.36f, 0}).Paint(livery.trim).Faceted(0.02f);
    if (plan.hasNest)
        parts.wood += Lathe({{0.16f, 0}, {0.42f, 0.1f}, {0.44f, 0.38f}, {0.38f, 0.38f}, {0.36f, 0.14f}, {0, 0.12f}}, 10)
                          .Paint(P::DarkBark)
                          .Faceted(0.04f)
                          .Move({0, h * 0.8f, 0});
    float top = h * 0.93f;
    // From the highest sail down, since each yard hangs from where the sail above it ended.
    for (int i = plan.sails - 1; i >= 0; --i) {
        // The lowest sail is the widest and the deepest.
        const float scale = 1 - 0.2f * float(i);
        const SailCut cut{plan.sailWidth * scale, h * 0.3f * scale, 0.45f * plan.sailWidth / 3 * scale};
        // The lowest yard stays at 62% of the mast however many sails are above it. For Grand's
        // main mast of 7.4, the upper yard is at 6.88 and its sail 1.78 deep, so the next could
        // start at 4.96; the lowest yard, at 4.59, clears it.
        const float yard = i == 0 ? h * 0.62f : top;
        Parts one = sail(livery, cut, plan.hasEmblem && i == 0);
        // Turned about the mast first and then moved up and 14 cm forward. All three shapes go
        // through the same placing, or a lit emblem would part from its sail.
        const auto place = [&](const Shape& shape) { return shape.Rotate({0, Brace, 0}).Move({0, yard, 0.14f}); };
        parts.wood += place(one.wood);
        parts.lamps += place(one.lamps);
        parts.glow += place(one.glow);
        top = yard - cut.drop - 0.15f;
    }
    // The flag is 0.62 of its length high and centred on its origin, so lowering it by 0.31 of the
    // length puts its upper edge 5 cm above h.
    if (flagLength > 0)
        parts.wood += flag(livery, flagLength).Move({0, h + 0.05f - flagLength * 0.31f, 0});
    return parts;
}

Shape line(Vector3 from, Vector3 to, Color color) {
    return Tube({{from, 0.018f}, {to, 0.018f}}, {.sides = 3, .steps = 1, .ends = Ends::Flat}).Paint(color);
}

/// Shrouds from high on each mast down to the rails on both sides.
Shape shrouds(const Livery& livery, const Lines& lines, const MastPlan& plan) {
    Shape shape;
    const float z = lines.Z(plan.along);
    // Three ropes a side, spreading aft from the mast in steps of 3% of the ship's length.
    for (const float offset : {-0.06f, -0.03f, 0.0f}) {
        const float along = plan.along + offset;
        // Taken from the hull's curves at each rope's own station, so that the feet follow the
        // bend and rise of the rail.
        const Vector3 foot{lines.HalfBeam(along) * 0.97f, lines.Gunwale(along), lines.Z(along)};
        shape += line({0.05f, plan.height * 0.78f, z}, foot, livery.rigging);
    }
    return shape.Paired();
}

// ---------------------------------------------------------------- stern castle

Shape window(const Livery& livery, Parts& parts, Vector3 at, float yaw) {
    // The pane goes straight into the lamps, because it is drawn unlit, and only the frame is
    // returned. The caller has to add the frame itself, and must not move it afterwards, or the
    // two would come apart.
    parts.lamps += RoundedBox({0.22f, 0.3f, 0.04f}, 0.05f, 1).Paint(livery.window).Rotate({0, yaw, 0}).Move(at);
    // Larger than the pane by 5 cm all round and set 1.5 cm back before the turn, so the pane
    // stands in front of it whichever way the window faces.
    return RoundedBox({0.32f, 0.4f, 0.04f}, 0.06f, 1)
        .Move({0, 0, -0.015f})
        .Rotate({0, yaw, 0})
        .Move(at)
        .Paint(livery.trim);
}

// Divided like window: the light goes into the lamps, the metal is returned. The post reaches 30
// cm below the given point.
Shape lantern(const Livery& livery, Parts& parts, Vector3 at) {
    parts.lamps += Ellipsoid({0.1f, 0.14f, 0.1f}, 8).Paint(livery.window).Move(at + Vector3{0, 0.14f, 0});
    return (Rod({0, -0.3f, 0}, {0, 0, 0}, 0.03f, 0.03f, 6) + Cone(0.13f, 0.12f, 8).Move({0, 0.26f, 0}) +
            Lathe({{0.12f, 0}, {0.1f, 0.04f}, {0, 0.05f}}, 8))
        .Paint(livery.trim)
        .Move(at)
        .Faceted(0.02f);
}

/// Raised over the stern, rising towards the back, with lit windows aft and along its sides and a rail round its top.
Shape sternCastle(const Livery& livery, const Lines& lines, Parts& parts, bool isGrand) {
    const Build& build = lines.build;
    const float back = lines.Z(0), front = back + build.castleLength;
    const float width = 2 * lines.HalfBeam(0) * 0.97f;
    // The walls start 5 cm below the deck, so that no gap shows at their foot. The roof climbs 15
    // cm from front to back.
    const float base = DeckHeight - 0.05f, low = DeckHeight + build.castleHeight, high = low + 0.15f;
    // Drawn with x aft, and turned into place.
    Shape castle = Extrude({{-front, base}, {-back, base}, {-back, high}, {-front, low}}, width, 0.06f)
                       .Rotate({0, 90, 0})
                       .PaintFaces([&](Vector3 p, Vector3) {
                           return Abs(p.y - low) < 0.12f || p.y > low ? livery.trim : livery.hull;
                       })
                       .Faceted(0.035f);
    const int rows = isGrand ? 2 : 1, aft = isGrand ? 3 : 2, side = isGrand ? 3 : 2;
    for (int row = 0; row < rows; ++row) {
        // A single row sits at 0.55 of the castle's height, two rows at 0.35 and 0.71.
        const float y = base + build.castleHeight * (rows == 1 ? 0.55f : 0.35f + 0.36f * float(row));
        for (int i = 0; i < aft; ++i)
            castle += window(livery, parts, {(float(i) - float(aft - 1) / 2) * width * 0.3f, y, back - 0.03f}, 180);
    }
    for (int i = 0; i < side; ++i) {
        const float z = Lerp(back + 0.35f, front - 0.35f, side > 1 ? float(i) / float(side - 1) : 0.5f);
        castle += window(livery, parts, {width / 2 + 0.03f, base + build.castleHeight * 0.6f, z}, 90);
        castle += window(livery, parts, {-width / 2 - 0.03f, base + build.castleHeight * 0.6f, z}, -90);
    }
    // The rail: balusters under a capping round three sides.
    constexpr float RailHeight = 0.32f, Spacing = 0.36f;
    // The height of the sloping roof at a given z, plus 6 cm: low at the front, high at the back.
    // Rail, balusters and lanterns all stand on it, so they climb together.
    const auto topAt = [&](float z) { return Lerp(low, high, (front - z) / (front - back)) + 0.06f; };
    const float half = width / 2 - 0.06f;
    std::vector<Knot> rail{{{half, topAt(front) + RailHeight, front}, 0.035f},
                           {{half, topAt(back) + RailHeight, back + 0.06f}, 0.035f},
                           {{-half, topAt(back) + RailHeight, back + 0.06f}, 0.035f},
                           {{-half, topAt(front) + RailHeight, front}, 0.035f}};
    Shape rails = Tube(rail, {.sides = 5, .steps = 1});
    // Stops short of the back, where the row across the stern puts up its own balusters.
    for (float z = front; z > back + 0.1f; z -= Spacing)
        rails += Capsule({half, topAt(z), z}, {half, topAt(z) + RailHeight, z}, 0.025f, 5).Paired();
    // The extra centimetre keeps rounding in the repeated sum from losing a baluster that falls
    // right on the far end.
    for (float x = -half; x <= half + 0.01f; x += Spacing)
        rails += Capsule({x, topAt(back), back + 0.06f}, {x, topAt(back) + RailHeight, back + 0.06f}, 0.025f, 5);
    castle += rails.Paint(livery.trim).Faceted(0.02f);
    castle += lantern(livery, parts, {0, topAt(back) + RailHeight + 0.35f, back + 0.06f});
    if (isGrand)
        castle += lantern(livery, parts, {half, topAt(back) + RailHeight + 0.35f, back + 0.06f}) +
                  lantern(livery, parts, {-half, topAt(back) + RailHeight + 0.35f, back + 0.06f});
    return castle;
}

/// A tall triangular sail from the foremast out to the end of the bowsprit, bellied to the lee side.
Shape jib(const Livery& livery, Vector3 head, Vector3 tack, Vector3 clew) {
    const auto at = [=](float u, float v) {
        // Here u runs along the foot from tack to clew and v up to the head. At v = 1 all points
        // meet in the head, so half of each cell in the last row is a sliver and is dropped.
        const Vector3 foot = Lerp(tack, clew, u);
        // Bulges by 35 cm at the middle of the foot, by nothing at its two ends, and less and less
        // towards the head.
        return Lerp(foot, head, v) + Vector3{0.35f * Sin(u * 180) * (1 - v), 0, 0};
    };
    return cloth(
               4, 4, at, [&livery](int, int j) { return livery.sail.Shaded(0.97f + 0.02f * float(j)); }, 0.03f)
        .Faceted(0.02f);
}

Parts shipParts(Fleet fleet, bool isGrand) {
    const Livery livery = liveryOf(fleet);
    const Lines lines{isGrand ? Grand : Plain};
    const Build& build = lines.build;
    Parts parts;
    parts.wood += hull(livery, lines);
    parts.wood += hullSideDetails(livery, lines, isGrand ? 5 : 3);
    // Also writes into parts.lamps while it runs; what it returns is the wood alone.
    parts.wood += sternCastle(livery, lines, parts, isGrand);

    // Listed from the bow to the stern. The code below relies on that: the first mast carries the
    // jib and the stay to the bowsprit, the last the stay to the castle.
    std::vector<MastPlan> masts;
    if (isGrand)
        masts = {{0.76f, 6.2f, 3.1f, 2, false, false},
                 {0.52f, 7.4f, 3.6f, 2, true, true},
                 {0.22f, 5.4f, 2.5f, 1, false, false}};
    else
        masts = {{0.56f, 5.0f, 3.0f, 1, false, true}};
    for (std::size_t i = 0; i < masts.size(); ++i) {
        const MastPlan& plan = masts[i];
        // On Grand each mast has a flag, 1.3 long where the emblem is and 0.8 elsewhere. The 0
        // makes mast() leave it out.
        const float flagLength = plan.hasEmblem ? (isGrand ? 1.3f : 1.0f) : (isGrand ? 0.8f : 0);
        Parts one = mast(livery, plan, flagLength);
        // Sunk 5 cm into the deck, so that the foot of the mast leaves no gap.
        const Vector3 foot{0, DeckHeight - 0.05f, lines.Z(plan.along)};
        parts.wood += one.wood.Move(foot) + shrouds(livery, lines, plan).Move({0, 0, 0});
        parts.lamps += one.lamps.Move(foot);
        parts.glow += one.glow.Move(foot);
    }

    // The bowsprit, and the stays that run fore and aft between the mastheads.
    const Vector3 stem{0, lines.Gunwale(1) - 0.15f, lines.Z(1)};
    const Vector3 sprit = stem + Vector3{0, build.jibReach * 0.45f, build.jibReach};
    parts.wood += Tube({{stem + Vector3{0, -0.1f, -0.8f}, 0.1f}, {sprit, 0.04f}}, {.sides = 6, .steps = 1})
                      .Paint(P::Bark)
                      .Faceted(0.03f);
    // A point on the mast at the given part of its height above the deck.
    const auto headOf = [&](const MastPlan& plan, float up) {
        return Vector3{0, DeckHeight + plan.height * up, lines.Z(plan.along)};
    };
    parts.wood += line(headOf(masts.front(), 0.95f), sprit, livery.rigging);
    // From near the top of each mast down to 0.7 of the one ahead. A ship with one mast skips
    // this, and that mast is then both front and back.
    for (std::size_t i = 1; i < masts.size(); ++i)
        parts.wood += line(headOf(masts[i], 0.95f), headOf(masts[i - 1], 0.7f), livery.rigging);
    parts.wood += line(headOf(masts.back(), 0.95f), {0, DeckHeight + build.castleHeight + 0.4f, lines.Z(0) + 0.1f},
                       livery.rigging);
    const Shape jibSail = jib(livery, headOf(masts.front(), 0.6f), stem + Vector3{0, 0.2f, 0.2f}, sprit);
    (livery.isHaunted ? parts.glow : parts.wood) += jibSail;
    return parts;
}

/// Adds the shape's triangles to the mesh as a submesh of their own.
void addSubmesh(Mesh& mesh, const Shape& shape) {
    // Taken before anything is added. A shape numbers its vertices from 0, so each index has to be
    // shifted by the count already in the mesh.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Shape::Vertex& vertex : shape.Vertices()) {
        mesh.positions.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        mesh.colors.push_back(vertex.color);
    }
    std::vector<std::uint32_t>& indices = mesh.submeshes.emplace_back();
    for (const std::uint32_t index : shape.Indices())
        indices.push_back(first + index);
}

struct ShipMesh {
    MeshPtr mesh;
    // One for each submesh, in the same order.
    std::vector<Material> materials;
};

/// Haunted cloth shines a little by its own pale light.
const Material GlowingCloth{.emission = Lerp(P::Lagoon, P::Black, 0.85f)};

ShipMesh makeShipMesh(Fleet fleet, bool isGrand) {
    const Parts parts = shipParts(fleet, isGrand);
    Mesh mesh = parts.wood.ToMeshData(isGrand ? "GrandShip" : "PlainShip");
    addSubmesh(mesh, parts.lamps);
    // The first for the wood, which the mesh starts with, the second for the lamps. Adding a
    // submesh means adding its material at the same place in the list.
    ShipMesh made{.materials = {Material{}, Material{.shading = Shading::Unlit}}};
    // Only haunted ships have glowing cloth; the others go without an empty third submesh and its
    // material.
    if (parts.glow.TriangleCount() > 0) {
        addSubmesh(mesh, parts.glow);
        made.materials.push_back(GlowingCloth);
    }
    made.mesh = Share(std::move(mesh));
    return made;
}

/// Built once, by the main thread or by a worker ahead of it.
const ShipMesh& shipMesh(Fleet fleet, bool isGrand) {
    // Indexed by the fleet's number and then by size. A fourth fleet needs both arrays made
    // longer.
    static std::once_flag built[3][2];
    static ShipMesh meshes[3][2];
    const int kind = static_cast<int>(fleet);
    // A second caller waits here until the first has finished. If building throws, the flag stays
    // unset and the next call tries again. Once built, an entry is not written again, so the
    // reference returned stays good.
    std::call_once(built[kind][isGrand], [&] { meshes[kind][isGrand] = makeShipMesh(fleet, isGrand); });
    return meshes[kind][isGrand];
}

// ---------------------------------------------------------------- wake

constexpr float WakeHeight = 0.05f, WakeLengths = 2.2f, WakeSpread = 0.35f;

Shape wake(const Lines& lines) {
    const Build& build = lines.build;
    // The same colour at two strengths. The wake fades through the alpha of its vertices, so it
    // needs the blending material that AddWake gives it.
    const Color foam = P::Foam.WithAlpha(0.85f), clear = P::Foam.WithAlpha(0);
    Shape shape;
    // The bow wave: a collar of foam round the stem, thinning aft along each side.
    constexpr float BowFrom = 0.6f;
    constexpr int BowSteps = 8;
    for (int i = 0; i < BowSteps; ++i) {
        const float a0 = Lerp(BowFrom, 1, float(i) / BowSteps), a1 = Lerp(BowFrom, 1, float(i + 1) / BowSteps);
        const auto edge = [&](float along, float out) {
            const float w = lines.HalfBeam(along) + out;
            // Widening the collar also pushes its outer edge forward, so at the stem the foam runs
            // ahead of the ship.
            return Vector3{w, WakeHeight, lines.Z(along) + out * 0.8f * along};
        };
        // From 0.2 m wide at its aft end to 0.4 m at the stem.
        const float width0 = 0.2f + 0.5f * (a0 - BowFrom), width1 = 0.2f + 0.5f * (a1 - BowFrom);
        const Color c0 = Lerp(clear, foam, (a0 - BowFrom) / (1 - BowFrom) + 0.2f),
                    c1 = Lerp(clear, foam, (a1 - BowFrom) / (1 - BowFrom) + 0.2f);
        const Shape strip = [&] {
            Shape s;
            addQuad(s, {edge(a0, 0), edge(a0, width0), edge(a1, width1), edge(a1, 0)}, {c0, c0, c1, c1});
            return s;
        }();
        shape += strip + strip.Mirror();
    }
    // Heaped foam where the stem cuts the water.
    constexpr int Lumps = 9;
    for (int i = 0; i < Lumps; ++i) {
        const float along = Lerp(0.72f, 1, float(i) / (Lumps - 1));
        // Growing from 0.16 towards 0.3 at the stem, and varied by up to 30% either way. The sine
        // stands in for chance, so that the wake comes out the same each time.
        const float size = (0.16f + 0.14f * float(i) / (Lumps - 1)) * (1 + 0.3f * Sin(float(i) * 130));
        const Vector3 at{lines.HalfBeam(along) + size * 0.4f, WakeHeight, lines.Z(along)};
        shape +=
            Geosphere(1, 0).Scale({size, size * 0.5f, size * 1.7f}).Paint(P::Foam).Faceted(0.08f).Move(at).Paired();
    }
    // Two arms that spread and fade astern, and churned water straight behind.
    constexpr int Steps = 8;
    // From just aft of amidships to 2.2 lengths behind the stern; for Grand, from z = -0.5 to -27.
    const float from = lines.Z(0.45f), to = lines.Z(0) - build.length * WakeLengths;
    for (int i = 0; i < Steps; ++i) {
        const float t0 = float(i) / Steps, t1 = float(i + 1) / Steps;
        const auto armAt = [&](float t, float out) {
            const float z = Lerp(from, to, t);
            // Moves out by 0.35 m for each metre aft. Grand's arms start 1.6 m from the middle
            // line and end 10.9 m from it.
            return Vector3{build.beam / 2 + (from - z) * WakeSpread + out, WakeHeight, z};
        };
        const float w0 = 0.6f + 1.6f * t0, w1 = 0.6f + 1.6f * t1;
        const Color c0 = Lerp(foam, clear, t0), c1 = Lerp(foam, clear, t1);
        Shape arm;
        addQuad(arm, {armAt(t0, -w0 / 2), armAt(t0, w0 / 2), armAt(t1, w1 / 2), armAt(t1, -w1 / 2)}, {c0, c0, c1, c1});
        shape += arm + arm.Mirror();
        // The churned strip covers 60% of the way the arms go, for Grand as far as z = -18.2. It
        // takes the same colours, so it fades out sooner, and it narrows to half its width.
        const float z0 = Lerp(lines.Z(0), to, t0 * 0.6f), z1 = Lerp(lines.Z(0), to, t1 * 0.6f);
        const float h0 = lines.HalfBeam(0) * (1 - 0.5f * t0), h1 = lines.HalfBeam(0) * (1 - 0.5f * t1);
        addQuad(shape,
                {Vector3{-h0, WakeHeight, z0}, Vector3{h0, WakeHeight, z0}, Vector3{h1, WakeHeight, z1},
                 Vector3{-h1, WakeHeight, z1}},
                {c0, c0, c1, c1});
    }
    return shape;
}
const MeshPtr& wakeMesh(bool isGrand) {
    // Both sizes are made on the first call, whichever is asked for. Plain has to come first,
    // because isGrand is the index.
    static const MeshPtr meshes[2] = {wake(Lines{Plain}).ToMesh("PlainWake"), wake(Lines{Grand}).ToMesh("GrandWake")};
    return meshes[isGrand];
}

MeshPtr cutlassMesh(Color blade, Color hilt) {
    const std::vector<Vector2> outline{{-0.03f, 0},
                                       {0.03f, 0},
                                       {0.035f, BladeLength * 0.5f},
                                       {0.05f, BladeLength * 0.85f},
                                       {0, BladeLength},
                                       {-0.04f, BladeLength * 0.7f},
                                       {-0.03f, BladeLength * 0.3f}};
    // Drawn upright in the xy plane, then turned so that the blade runs from the hand at the
    // origin along +z. The grip below runs the other way, along -z.
    const Shape bladeShape =
        Extrude(outline, 0.012f, 0.004f).Rotate({90, 0, 0}).Rotate({0, 0, 90}).Gradient(blade, P::Glass);
    const Shape guard = Capsule({0, -0.08f, 0.01f}, {0, 0.08f, 0.01f}, 0.02f, 6) +
                        Capsule({-0.045f, 0, 0.01f}, {0.045f, 0, 0.01f}, 0.018f, 6);
    const Shape grip = Capsule({0, 0, -0.14f}, {0, 0, -0.01f}, 0.026f, 6).Paint(P::Leather) +
                       Sphere(0.035f, 8).Move({0, 0, -0.16f}).Paint(hilt);
    return (bladeShape + guard.Paint(hilt) + grip).ToMesh();
}

} // namespace

SceneObject& AddShip(SceneObject& parent, std::string name, Fleet fleet, bool isGrand) {
    // The first use of a fleet and size builds the mesh here, unless PrepareFleet has done it
    // already.
    const ShipMesh& made = shipMesh(fleet, isGrand);
    SceneObject& object = parent.AddChild(std::move(name));
    // Out on the water its shadow hardly shows, and its tall rig would stretch the sun's view over the whole bay.
    object.AddComponent<MeshRenderer>({.mesh = made.mesh, .materials = made.materials, .castsShadow = false});
    return object;
}

SceneObject& AddWake(SceneObject& parent, bool isGrand) {
    return AddModel(parent, "Wake", wakeMesh(isGrand), {},
                    {.shading = Shading::Unlit, .blend = Blend::Alpha, .isDoubleSided = true})
        .GetObject();
}

void PrepareFleet(Fleet fleet) {
    for (const bool isGrand : {false, true}) {
        // The result is thrown away on purpose: the call is there to fill the cache.
        shipMesh(fleet, isGrand);
        wakeMesh(isGrand);
    }
}

MeshPtr CutlassMesh(Color blade, Color hilt) {
    struct Made {
        Color blade, hilt;
        MeshPtr mesh;
    };
    static std::mutex guard;
    static std::vector<Made> made;
    // Held while a new mesh is built as well, so two callers with the same colours cannot both
    // build one. Others wait meanwhile, even for colours that are already in the list.
    const std::scoped_lock lock(guard);
    for (const Made& one : made)
        if (one.blade == blade && one.hilt == hilt)
            return one.mesh;
    // Returned as a copy of the pointer, so the list may grow and move its entries without harm to
    // earlier callers.
    return made.emplace_back(blade, hilt, cutlassMesh(blade, hilt)).mesh;
}

} // namespace Keldor::Levels::PirateShips
