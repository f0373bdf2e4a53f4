/*
 * Builds the kit's vertices and triangles by a few shared routes. Round shapes become lists of
 * hoops, which `sweep` skins band by band: `turn` makes the hoops from a profile about the y axis,
 * and `Tube` strings them along a curve. Outlines are inset, joined by bands and filled by ear
 * cutting; balls are split from twenty triangles; the box and the leaf place their vertices
 * directly. Profiles and outlines have to run with the inside on their left, since both the
 * normals and the winding of the faces follow from that.
 */
#include "content/shapes/Shape.h"

#include "engine/math/RandomGenerator.h"

#include <algorithm>

namespace Keldor::Shapes {
namespace {

constexpr float CreaseAngle = 50;
// With a cosine of -1 to compare against, the test in `sweep` blends neighbouring bands however
// sharply they meet.
constexpr float NoCrease = 180;

/// One circle of a round shape.
struct Hoop {
    Vector3 center;
    Quaternion frame; ///< Its +y is the shape's axis here.
    Vector2 profile;  ///< The radius, and the distance along the axis.
};

// The step is turned clockwise by a quarter: straight up, {0, 1}, gives {1, 0}, away from the
// axis. That is outwards only while the inside lies on the left.
Vector2 outwardNormal(Vector2 from, Vector2 to) {
    return Vector2{to.y - from.y, from.x - to.x}.Normalized();
}

float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The points with the inside on their left, and none repeated at once.
std::vector<Vector2> anticlockwise(std::vector<Vector2> points) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // The shoelace sum is twice the signed area, negative for a clockwise run. A closing edge
    // along the axis adds nothing, so an open profile that ends on the axis is judged correctly
    // too.
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        area += cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0)
        std::reverse(points.begin(), points.end());
    return points;
}

/// Joins two loops of `count` vertices, which start at the given indices.
void addBand(Shape& shape, std::uint32_t lower, std::uint32_t upper, int count) {
    // The loops pair up index by index, so both must run the same way round. Where one has shrunk
    // to a point, one triangle of each pair has two corners in one place, and `AddTriangle` drops
    // it.
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        shape.AddTriangle(lower + i, upper + i, upper + next);
        shape.AddTriangle(lower + i, upper + next, lower + next);
    }
}

std::uint32_t nextIndex(const Shape& shape) {
    return static_cast<std::uint32_t>(shape.Vertices().size());
}

std::uint32_t addHoop(Shape& shape, const Hoop& hoop, Vector2 normal, int sides) {
    const std::uint32_t first = nextIndex(shape);
    for (int i = 0; i < sides; ++i) {
        const float angle = 360.0f * i / sides;
        const Vector3 outwards = hoop.frame * Vector3{Cos(angle), 0, Sin(angle)};
        shape.AddVertex({hoop.center + outwards * hoop.profile.x,
                         outwards * normal.x + hoop.frame * Vector3::Up * normal.y, Color::White});
    }
    return first;
}

/// Skins hoops that start and end on the axis, or that end where they start.
Shape sweep(const std::vector<Hoop>& hoops, int sides, float creaseAngle) {
    Shape shape;
    const int last = static_cast<int>(hoops.size()) - 1;
    if (last < 1)
        return shape;
    const bool isLoop = hoops.front().profile == hoops.back().profile;
    const auto normalOf = [&](int band) { return outwardNormal(hoops[band].profile, hoops[band + 1].profile); };
    const auto blended = [&](Vector2 own, int otherBand) {
        // Beyond a pole, the same band on the far side of the axis stands in for a neighbour. Near
        // a dome's top, {0.1, 0.995} against {-0.1, 0.995} gives 0.98 and blends to straight up; a
        // cone's {0.7, 0.7} gives 0, below Cos(50) = 0.64, and stays sharp.
        const bool isPole = !isLoop && (otherBand < 0 || otherBand >= last);
        const Vector2 other = isPole ? Vector2{-own.x, own.y} : normalOf((otherBand + last) % last);
        return Dot(own, other) >= Cos(creaseAngle) ? (own + other).Normalized() : own;
    };
    std::uint32_t upper = 0;
    Vector2 upperNormal;
    for (int band = 0; band < last; ++band) {
        const Vector2 own = normalOf(band), lowerNormal = blended(own, band - 1);
        // A blended edge gives the same sum from either side, so the normals match exactly and the
        // bands share a hoop. A sharp edge needs two normals, hence a second hoop in the same
        // place.
        const bool isShared = band > 0 && lowerNormal == upperNormal;
        const std::uint32_t lower = isShared ? upper : addHoop(shape, hoops[band], lowerNormal, sides);
        upperNormal = blended(own, band + 1);
        upper = addHoop(shape, hoops[band + 1], upperNormal, sides);
        addBand(shape, lower, upper, sides);
    }
    return shape;
}

Shape turn(std::vector<Vector2> profile, int sides, float creaseAngle) {
    if (profile.empty())
        return {};
    // Cos(90) may miss 0 by a hair. Snapping puts such an end exactly on the axis, where the cap
    // point added below is a mere repeat and gets dropped.
    for (Vector2& point : profile)
        point.x = point.x < 1e-6f ? 0 : point.x;
    // A profile that ends where it starts needs no caps. An open one, say {1, 0}, {1, 2}, becomes
    // {0, 0}, {1, 0}, {1, 2}, {0, 2}, and the new steps sweep out the flat ends.
    if (profile.front() != profile.back()) {
        profile.insert(profile.begin(), {0, profile.front().y});
        profile.push_back({0, profile.back().y});
    }
    std::vector<Hoop> hoops;
    for (const Vector2 point : anticlockwise(std::move(profile)))
        hoops.push_back({{0, point.y, 0}, {}, point});
    return sweep(hoops, sides, creaseAngle);
}

/// The point at `t` between `from` and `to` on a smooth curve through all four.
template <class T>
T onCurve(T before, T from, T to, T after, float t) {
    // The slope at each end is half the step between its two neighbours, so adjoining stretches
    // meet without a kink. The sum is `from` at t = 0 and `to` at t = 1.
    const T leaving = (to - before) * 0.5f, arriving = (after - from) * 0.5f, span = to - from;
    return from + (leaving + (span * 3 - leaving * 2 - arriving + (leaving + arriving - span * 2) * t) * t) * t;
}

template <class T>
std::vector<T> curveThrough(const std::vector<T>& points, int steps, bool isClosed) {
    const int count = static_cast<int>(points.size());
    if (count < 3)
        return points;
    const auto at = [&](int i) {
        if (isClosed)
            return points[(i + count) % count];
        return i < 0 ? points[0] * 2 - points[1] : i == count ? points[i - 1] * 2 - points[i - 2] : points[i];
    };
    std::vector<T> curve;
    // Each stretch leaves out its end, with which the next one starts. Four points at 3 steps give
    // 12 points when closed, and 9 plus the last when open.
    for (int i = 0; i < (isClosed ? count : count - 1); ++i)
        for (int step = 0; step < steps; ++step)
            curve.push_back(onCurve(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / steps));
    if (!isClosed)
        curve.push_back(points.back());
    return curve;
}

/// The hoops that close a tube beyond `end`, in order away from it; `way` is 1 at its finish and -1 at its start.
std::vector<Hoop> capOf(const Hoop& end, float way, const TubeStyle& style) {
    std::vector<Hoop> cap;
    const float radius = end.profile.x;
    // A tip of radius 0 is closed already. A round cap with 8 sides takes (8 + 2) / 4 = 2 steps of
    // 45 degrees, and a flat one goes straight to the middle.
    const int steps = radius == 0 ? 0 : style.ends == Ends::Flat ? 1 : Max(2, (style.sides + 2) / 4);
    for (int step = 1; step <= steps; ++step) {
        const float angle = 90.0f * step / steps;
        const float rise = style.ends == Ends::Flat ? 0 : way * radius * Sin(angle);
        cap.push_back({end.center + end.frame * Vector3::Up * rise,
                       end.frame,
                       {step == steps ? 0 : radius * Cos(angle), end.profile.y + rise}});
    }
    return cap;
}

/// Cuts ears off an anticlockwise outline; three of its indices for each triangle.
std::vector<int> triangulate(const std::vector<Vector2>& outline) {
    std::vector<int> left, triangles;
    for (std::size_t i = 0; i < outline.size(); ++i)
        left.push_back(static_cast<int>(i));
    const auto around = [&](std::size_t i, std::size_t offset) { return left[(i + offset) % left.size()]; };
    const auto isEar = [&](std::size_t i) {
        const Vector2 a = outline[around(i, 0)], b = outline[around(i, 1)], c = outline[around(i, 2)];
        // Being negative, it makes a point on the triangle's border, or just outside, block the
        // cut. Points in the same place as a corner are let through, or twins would block each
        // other's ears.
        const float slack = cross(b - a, c - a) * -1e-4f;
        return cross((b - a).Normalized(), (c - b).Normalized()) > 1e-4f &&
               std::none_of(left.begin(), left.end(), [&](int other) {
                   const Vector2 p = outline[other];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= slack && cross(c - b, p - b) >= slack &&
                          cross(a - c, p - c) >= slack;
               });
    };
    // Each round drops one corner, so n corners give n - 2 triangles. If no ear is found, the
    // search stops at the last index and cuts there anyway, which keeps the loop finite.
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear))
            ++ear;
        triangles.insert(triangles.end(), {around(ear, 0), around(ear, 1), around(ear, 2)});
        left.erase(left.begin() + static_cast<int>((ear + 1) % left.size()));
    }
    return triangles;
}

std::vector<Vector2> inset(const std::vector<Vector2>& outline, float distance) {
    constexpr float LongestMitre = 2.5f;
    std::vector<Vector2> inner;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 before = outwardNormal(outline[(i + count - 1) % count], outline[i]);
        const Vector2 mitre = (before + outwardNormal(outline[i], outline[(i + 1) % count])).Normalized();
        // Dividing by the cosine of half the turn brings both edges in by `distance`: a square
        // corner moves 1.41 times as far. The floor keeps sharp points from shooting across the
        // outline. Each point gives one point, so the loops can be joined by index.
        inner.push_back(outline[i] - mitre * (distance / Max(Dot(mitre, before), 1 / LongestMitre)));
    }
    return inner;
}

void addBallFace(Shape& shape, Vector3 a, Vector3 b, Vector3 c, int detail) {
    if (detail <= 0) {
        const std::uint32_t first = nextIndex(shape);
        for (const Vector3 corner : {a, b, c})
            shape.AddVertex({corner, corner, Color::White});
        shape.AddTriangle(first, first + 1, first + 2);
        return;
    }
    // Midpoints are pushed out to the unit ball. The neighbour across an edge adds the same two
    // corners, so its midpoint lands in exactly the same place and no crack opens.
    const Vector3 ab = (a + b).Normalized(), bc = (b + c).Normalized(), ca = (c + a).Normalized();
    addBallFace(shape, a, ab, ca, detail - 1);
    addBallFace(shape, ab, b, bc, detail - 1);
    addBallFace(shape, ca, bc, c, detail - 1);
    addBallFace(shape, ab, bc, ca, detail - 1);
}

/// Part of the unit circle as a profile, from one latitude up to another.
std::vector<Vector2> arc(float from, float to, int steps) {
    std::vector<Vector2> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(from, to, static_cast<float>(step) / steps);
        points.emplace_back(Cos(angle), Sin(angle));
    }
    return points;
}

float leafWidthAt(float t, float widest) {
    // This runs from 0 at the widest place to 1 at either end. With `widest` at 0.4, t = 0.2 and t
    // = 0.7 both give 0.5, and so a width of 0.75.
    const float towardsEnd = t < widest ? 1 - t / widest : (t - widest) / (1 - widest);
    return Max(0.0f, 1 - towardsEnd * towardsEnd);
}

} // namespace

Shape Lathe(const std::vector<Vector2>& profile, int sides) {
    return turn(profile, sides, CreaseAngle);
}

Shape Tube(const std::vector<Knot>& knots, const TubeStyle& style) {
    std::vector<Vector3> centers;
    std::vector<float> radii;
    for (const Knot& knot : knots) {
        centers.push_back(knot.position);
        radii.push_back(knot.radius);
    }
    centers = curveThrough(centers, style.steps, false);
    radii = curveThrough(radii, style.steps, false);
    if (centers.size() < 2)
        return {};

    std::vector<Hoop> hoops;
    Quaternion frame;
    float along = 0;
    for (std::size_t i = 0; i < centers.size(); ++i) {
        const Vector3 behind = centers[i] - centers[i == 0 ? 0 : i - 1];
        const Vector3 ahead = centers[Min(i + 1, centers.size() - 1)] - centers[i];
        // Each frame is the last one turned as little as can be, so that the tube does not twist.
        const Vector3 heading = behind.Normalized() + ahead.Normalized();
        if (heading != Vector3::Zero)
            frame = (Quaternion::FromTo(frame * Vector3::Up, heading) * frame).Normalized();
        along += behind.Length();
        // The curve through the radii can dip below 0 between knots, hence the floor. The distance
        // along the tube serves as the profile's height: it gives `sweep` the slope of a taper,
        // and it keeps two equal ends from being taken for a loop.
        hoops.push_back({centers[i], frame, {Max(radii[i], 0), along}});
    }
    for (const Hoop& hoop : capOf(hoops.back(), 1, style))
        hoops.push_back(hoop);
    for (const Hoop& hoop : capOf(hoops.front(), -1, style))
        hoops.insert(hoops.begin(), hoop);
    // A flat end meets an even tube at 90 degrees and has to stay sharp; the doubled limit lets
    // round ends flow into a taper.
    return sweep(hoops, style.sides, style.ends == Ends::Flat ? CreaseAngle : 2 * CreaseAngle);
}

Shape Extrude(const std::vector<Vector2>& outline, float depth, float bevel) {
    std::vector<Vector2> outer = anticlockwise(outline);
    if (outer.size() > 1 && outer.front() == outer.back())
        outer.pop_back();
    const std::vector<Vector2> inner = inset(outer, bevel);
    const int count = static_cast<int>(outer.size());
    // A bevel deeper than half the thickness puts both shoulders at z = 0, and the wall between
    // them vanishes.
    const float face = depth / 2, shoulder = Max(face - bevel, 0);

    Shape shape;
    const auto addLoop = [&](const std::vector<Vector2>& loop, float z) {
        for (const Vector2 point : loop)
            shape.AddVertex({.position = {point, z}});
    };
    // The loops go from front to back, which makes `addBand` face outwards. Without a bevel, inner
    // and outer coincide, and the triangles between them are dropped.
    addLoop(inner, face);
    addLoop(outer, shoulder);
    addLoop(outer, -shoulder);
    addLoop(inner, -face);
    for (int band = 0; band < 3; ++band)
        addBand(shape, band * count, (band + 1) * count, count);
    const std::vector<int> corners = triangulate(inner);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        shape.AddTriangle(corners[i], corners[i + 1], corners[i + 2]);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        shape.AddTriangle(3 * count + corners[i], 3 * count + corners[i + 2], 3 * count + corners[i + 1]);
    // Below the bevel's 45 degrees, so that the faces stay flat while a curved outline is round.
    return shape.Smooth(35);
}

Shape Ellipsoid(Vector3 radii, int sides) {
    return turn(arc(-90, 90, Max(3, sides * 2 / 3)), sides, NoCrease).Scale(radii);
}

Shape Sphere(float radius, int sides) {
    return Ellipsoid(Vector3::All(radius), sides);
}

Shape Geosphere(float radius, int detail) {
    // An icosahedron standing on a corner has ten corners in its belt, 36 degrees apart and in
    // turn about 26.6 degrees above and below the equator.
    const float latitude = Atan2(1, 2);
    Vector3 belt[10];
    for (int i = 0; i < 10; ++i)
        belt[i] = Quaternion::Euler(i % 2 ? latitude : -latitude, 36.0f * i, 0) * Vector3::Forward;
    Shape shape;
    for (int i = 0; i < 10; i += 2) {
        const Vector3 high = belt[i], low = belt[i + 1], nextHigh = belt[(i + 2) % 10], nextLow = belt[(i + 3) % 10];
        addBallFace(shape, Vector3::Up, high, nextHigh, detail);
        addBallFace(shape, high, low, nextHigh, detail);
        addBallFace(shape, nextHigh, low, nextLow, detail);
        addBallFace(shape, Vector3::Down, nextLow, low, detail);
    }
    return shape.Scale(radius);
}

Shape RoundedBox(Vector3 size, float radius, int steps) {
    radius = Min(radius, Min(size.x, Min(size.y, size.z)) / 2);
    const Vector3 core = size / 2 - Vector3::All(radius);
    const auto sine = [&](int step) { return Sin(90.0f * step / steps); };
    const int count = 4 * (steps + 1);
    Shape shape;
    // Each row is four quarter circles, one for each upright edge. Nothing is laid between them:
    // the bands that join one quarter to the next are the flat walls. Two steps give 6 rows of 12.
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        const bool isUpper = row > steps;
        const int fromEquator = isUpper ? row - steps - 1 : steps - row;
        for (int i = 0; i < count; ++i) {
            const int quarter = i / (steps + 1), step = quarter % 2 ? steps - i % (steps + 1) : i % (steps + 1);
            const Vector3 side{quarter == 0 || quarter == 3 ? 1.0f : -1.0f, isUpper ? 1.0f : -1.0f,
                               quarter < 2 ? 1.0f : -1.0f};
            const float reach = sine(steps - fromEquator);
            const Vector3 normal{sine(steps - step) * reach, sine(fromEquator), sine(step) * reach};
            shape.AddVertex({Scale(core + normal * radius, side), Scale(normal, side), Color::White});
        }
        if (row > 0)
            addBand(shape, (row - 1) * count, row * count, count);
    }
    // In the first and last rows each quarter shrinks to a point, a corner of the flat bottom or
    // top. One vertex from each quarter is therefore enough for the two triangles.
    const int quarter = steps + 1, top = nextIndex(shape) - count;
    for (const int half : {1, 2}) {
        shape.AddTriangle(0, half * quarter, (half + 1) * quarter);
        shape.AddTriangle(top, top + (half + 1) * quarter, top + half * quarter);
    }
    return shape;
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    std::vector<Vector2> profile = arc(0, 360, tubeSides);
    for (Vector2& point : profile)
        point = Vector2{radius, 0} + point * thickness;
    // Cos(360) may differ slightly from Cos(0), and the ends must be equal for `turn` to leave out
    // the caps and `sweep` to see a loop.
    profile.back() = profile.front();
    return turn(profile, sides, NoCrease);
}

Shape Rock(Vector3 radii, int seed, int detail) {
    constexpr int Cuts = 9;
    RandomGenerator random(seed);
    Vector3 cuts[Cuts];
    for (Vector3& cut : cuts)
        cut = random.InsideUnitSphere().Normalized() * random.Range(0.68f, 0.9f);
    // Shaving flats off a lumpy ball gives broad faces, as of broken stone.
    const auto chisel = [&](Vector3 p) {
        p *= 1.08f + 0.18f * Noise(p * 1.3f, seed);
        // Each cut is the point of a plane nearest to the middle, and what lies beyond is pressed
        // back onto it. With a cut at {0.8, 0, 0}, {1, 0.3, 0} gives 0.8 / 0.64 - 1 = 0.25 and
        // lands on {0.8, 0.3, 0}.
        for (const Vector3 cut : cuts)
            p -= cut * Max(0.0f, Dot(p, cut) / cut.LengthSquared() - 1);
        return p;
    };
    const Shape ball = Geosphere(1, detail).Rotate(random.InsideUnitSphere() * 180);
    // `chisel` depends on the position alone, so corners that share a place move together and the
    // ball stays closed.
    return ball.Deform(chisel).Scale(radii).Paint(Palette::Rock).Faceted();
}

Shape Cylinder(float radius, float height, float bevel, int sides) {
    return Lathe({{radius - bevel, 0}, {radius, bevel}, {radius, height - bevel}, {radius - bevel, height}}, sides);
}

Shape Cone(float radius, float height, int sides) {
    // The tip stays sharp while the height is above about 0.47 of the radius; in a flatter cone,
    // opposite sides differ by under 50 degrees and blend.
    return Lathe({{radius, 0}, {0, height}}, sides);
}

Shape Dome(float radius, float height, int sides) {
    return Lathe(arc(0, 90, Max(2, sides / 3)), sides).Scale({radius, height, radius});
}

Shape Capsule(Vector3 from, Vector3 to, float radius, int sides) {
    return Capsule({from, radius}, {to, radius}, sides);
}

Shape Capsule(Knot from, Knot to, int sides) {
    return Tube({from, to}, {.sides = sides});
}

Shape Rod(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides) {
    return Tube({{from, fromRadius}, {to, toRadius}}, {.sides = sides, .ends = Ends::Flat});
}

Shape Leaf(const LeafStyle& style) {
    Shape half;
    Vector3 rib;
    const float stride = style.length / style.steps;
    std::uint32_t lastRib = 0, lastEdge = 0;
    for (int step = 0; step <= style.steps; ++step) {
        const float t = static_cast<float>(step) / style.steps;
        const Quaternion frame = Quaternion::Euler(style.droop * t, 0, style.fold);
        const Vector3 normal = frame * Vector3::Up;
        const Vector3 toEdge = frame * Vector3::Right * (style.width / 2 * leafWidthAt(t, style.widest));
        // A notch sweeps the edge point forwards, and the next stretch then starts from another
        // point nearer the rib, which makes teeth. Without a notch, neighbouring stretches share
        // the point.
        const Vector3 sweptForward = frame * Vector3::Forward * (toEdge.Length() * style.notch);
        const std::uint32_t onRib = half.AddVertex({rib, normal, Color::White});
        const std::uint32_t onEdge = half.AddVertex({rib + toEdge + sweptForward, normal, Color::White});
        if (step > 0) {
            half.AddTriangle(lastRib, onRib, onEdge);
            half.AddTriangle(lastRib, onEdge, lastEdge);
        }
        lastRib = onRib;
        lastEdge = style.notch > 0 ? half.AddVertex({rib + toEdge * (1 - style.notch), normal, Color::White}) : onEdge;
        // The rib takes the angle halfway along the coming stretch: 4, 12, 20, 28 and 36 degrees
        // for a droop of 40 in 5 steps. It stays at x = 0, so the mirrored half meets it without a
        // gap.
        rib += Quaternion::Euler(style.droop * (t + 0.5f / style.steps), 0, 0) * Vector3::Forward * stride;
    }
    const Shape top = half.Paired();
    return top + top.InsideOut();
}

std::vector<Vector2> Curved(const std::vector<Vector2>& points, int steps, bool isClosed) {
    return curveThrough(points, steps, isClosed);
}

std::vector<Vector2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = 180.0f * i / points;
        outline.push_back(Vector2{-Sin(angle), Cos(angle)} * (i % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

float Noise(Vector3 position, int seed) {
    const Vector3 cell{Floor(position.x), Floor(position.y), Floor(position.z)};
    float sum = 0;
    // Blends a random value from each corner of the unit cell. The bits of `corner` choose the
    // near or far side on x, y and z, so 5 is far in x and z. The weights add up to 1, which keeps
    // the result in range.
    for (int corner = 0; corner < 8; ++corner) {
        std::uint64_t key = seed;
        float weight = 1;
        for (int axis = 0; axis < 3; ++axis) {
            const int side = corner >> axis & 1;
            const float towardsFar = SmoothStep(0, 1, position[axis] - cell[axis]);
            weight *= side ? towardsFar : 1 - towardsFar;
            // The key comes from the corner's own coordinates, not the cell's, so all cells around
            // a corner agree on its value. Negative coordinates wrap, as unsigned arithmetic
            // allows.
            key = key * 1000003 + static_cast<std::uint64_t>(static_cast<int>(cell[axis]) + side);
        }
        sum += weight * RandomGenerator(key).Range(-1, 1);
    }
    return sum;
}

} // namespace Keldor::Shapes
