/*
 * Turns one body volume, a chain of nodes with radii and bones, into skinned triangles. The
 * constructor lays rings along the chain in a space where its cross-sections are circles, and
 * `SampleAt` answers from those rings alone. `Weave` fills the vertices and triangles, counting on
 * empty lists, and has to come before `BlendInto`, `ApplyCoats` and `AppendTo`, which work on
 * them. `BlendInto` samples the rings of the other volumes, not their vertices, so it makes no
 * difference which of them has been blended already.
 */
#include "content/shapes/VolumeSurface.h"

#include <map>

namespace Keldor {
namespace {

constexpr int FewestSides = 6, MostSides = 20, MostRingsPerSpan = 4;
/// The distance between a limb's rings, in radii.
constexpr float RingSpacing = 1.1f;
/// How deep a face has to lie in another volume to be dropped, in that one's radii: its flat faces sag by less.
constexpr float BurialDepth = 0.16f;
constexpr float HemShade = 0.8f;

/// Keeps the four strongest bones.
BoneWeight mix(const BoneWeight& a, const BoneWeight& b, float t) {
    // The bones of `a` keep their slots. Each bone of `b` adds to its own slot if it has one, and
    // otherwise takes the weakest slot if it outweighs it. Bone 3 alone mixed with bone 5 alone at
    // 0.25 gives 0.75 and 0.25.
    BoneWeight mixed = a;
    for (float& weight : mixed.weights)
        weight *= 1 - t;
    for (int i = 0; i < 4; ++i) {
        const float weight = b.weights[i] * t;
        int slot = 0;
        for (int j = 0; j < 4; ++j) {
            if (mixed.bones[j] == b.bones[i]) {
                slot = j;
                break;
            }
            if (mixed.weights[j] < mixed.weights[slot])
                slot = j;
        }
        if (mixed.bones[slot] == b.bones[i])
            mixed.weights[slot] += weight;
        else if (weight > mixed.weights[slot])
            mixed.bones[slot] = b.bones[i], mixed.weights[slot] = weight;
    }
    // A bone that was pushed out leaves the sum short of 1. The sum must be above 0, so some
    // weight has to remain at the given `t`.
    const float sum = mixed.weights[0] + mixed.weights[1] + mixed.weights[2] + mixed.weights[3];
    for (float& weight : mixed.weights)
        weight /= sum;
    return mixed;
}

int strongestBone(const BoneWeight& weight) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (weight.weights[i] > weight.weights[best])
            best = i;
    return weight.bones[best];
}

/// Whether `a` follows, at least in part, the bone that leads `b` or that bone's parent.
bool leads(const Rig& rig, const BoneWeight& a, const BoneWeight& b) {
    const int bone = strongestBone(b);
    // An empty slot still holds a bone number, so a match counts only where there is weight.
    for (int i = 0; i < 4; ++i)
        if (a.weights[i] > 0 && (a.bones[i] == bone || a.bones[i] == rig.ParentOf(bone)))
            return true;
    return false;
}

/// The curve from `b` to `c` that runs on smoothly from `a` and to `d`.
template <class T>
T curveThrough(T a, T b, T c, T d, float t) {
    return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * (t * t) + (b * 3 - a - c * 3 + d) * (t * t * t)) * 0.5f;
}

Bounds grown(const Bounds& box, float margin) {
    return {box.min - Vector3::All(margin), box.max + Vector3::All(margin)};
}

} // namespace

VolumeSurface::VolumeSurface(const Body::Volume& volume) : _volume(volume) {
    // The squash comes first, then the turn, then the move, so the angles turn the chain about its
    // first node. The inverse taken below needs squash factors other than 0.
    _toModel = Matrix4::Compose(volume._nodes.front().position, Quaternion::Euler(volume._angles), volume._squash);
    if (volume._isMirrored)
        _toModel = Matrix4::Scaling({-1, 1, 1}) * _toModel;
    _toRound = _toModel.Inverse();
    // Under an uneven squash, only the inverse transpose keeps normals at right angles to the
    // surface.
    _normalToModel = _toRound.Transposed();
    _thinness = Min(volume._squash.x, Min(volume._squash.y, volume._squash.z));
    layRings();

    Bounds round;
    for (const Ring& ring : _rings) {
        round.Include(grown({ring.center, ring.center}, ring.radius));
        _widest = Max(_widest, ring.radius * Max(volume._squash.x, Max(volume._squash.y, volume._squash.z)));
    }
    _bounds = round.Transformed(_toModel);
}

void VolumeSurface::layRings() {
    const auto& nodes = _volume._nodes;
    const int last = static_cast<int>(nodes.size()) - 1;
    const Vector3 unsquash{1 / _volume._squash.x, 1 / _volume._squash.y, 1 / _volume._squash.z};
    // Centres are divided by the squash that `_toModel` applies again, so it changes the thickness
    // but not the distance between nodes: 1 apart with a squash of 0.5 is laid out as 2.
    const auto center = [&](int i) { return Scale(nodes[i].position - nodes[0].position, unsquash); };

    std::vector<int> ringOfNode{0};
    for (int i = 0; i < last; ++i) {
        const Vector3 from = center(i), to = center(i + 1);
        const float length = Distance(from, to), r0 = nodes[i].radius, r1 = nodes[i + 1].radius;
        // Neighbours are brought to this span's length, so that a short span between long ones makes no loop.
        const Vector3 before = from + (i > 0 ? center(i - 1) - from : from - to).Normalized() * length;
        const Vector3 after = to + (i + 1 < last ? center(i + 2) - to : to - from).Normalized() * length;
        const float rBefore = i > 0 ? nodes[i - 1].radius : 2 * r0 - r1;
        const float rAfter = i + 1 < last ? nodes[i + 2].radius : 2 * r1 - r0;
        const bool bends = nodes[i].bone != nodes[i + 1].bone || (i > 0 && nodes[i - 1].bone != nodes[i].bone);
        const int most = bends ? MostRingsPerSpan : Min(last, 2);
        // A span at a change of bone, or just after one, gets 2 to 4 rings so that it can bend.
        // Other spans get 2, or 1 if the chain has no more. Length 3 at radius 0.5 asks for 3 /
        // 0.55, about 5, and is held to the limit.
        const int steps = Clamp(static_cast<int>(Round(length / (Max(r0, r1) * RingSpacing))), Min(most, 2), most);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // The ring at the span's end is left to the next span, or to the line after the loop.
            // The floor keeps the curve from pinching the limb much below its thinner node.
            _rings.push_back({curveThrough(before, from, to, after, t),
                              Max(curveThrough(rBefore, r0, r1, rAfter, t), Min(r0, r1) * 0.9f)});
        }
        ringOfNode.push_back(static_cast<int>(_rings.size()));
    }
    _rings.push_back({center(last), nodes[last].radius});
    weighRings(ringOfNode);
}

void VolumeSurface::weighRings(const std::vector<int>& ringOfNode) {
    const auto& nodes = _volume._nodes;
    std::vector<float> along{0};
    for (std::size_t i = 1; i < _rings.size(); ++i)
        along.push_back(along.back() + Distance(_rings[i - 1].center, _rings[i].center));
    for (std::size_t i = 0; i < _rings.size(); ++i) {
        BoneWeight weight{.bones = {nodes[0].bone}};
        for (std::size_t n = 1; n < nodes.size(); ++n) {
            const float joint = along[ringOfNode[n]];
            // The bones change over from one `reach` before the joint to one after it: radius 0.5
            // gives 0.7 on either side. The limit keeps the change from starting before the
            // previous node.
            const float reach = Min(nodes[n].radius * 1.4f, joint - along[ringOfNode[n - 1]]);
            if (nodes[n].bone != nodes[n - 1].bone)
                weight = mix(weight, {.bones = {nodes[n].bone}}, SmoothStep(joint - reach, joint + reach, along[i]));
        }
        _rings[i].weight = weight;
    }
}

VolumeSurface::Sample VolumeSurface::SampleAt(Vector3 point) const {
    const Vector3 p = _toRound.MultiplyPoint(point);
    float nearest = Infinity, share = 0, radius = 0;
    std::size_t first = 0, second = 0;
    Vector3 away;
    // The first condition lets a single ring through, which is then measured as a ball, with
    // `next` equal to `i`.
    for (std::size_t i = 0; i == 0 || i + 1 < _rings.size(); ++i) {
        const std::size_t next = Min(i + 1, _rings.size() - 1);
        const Vector3 span = _rings[next].center - _rings[i].center, offset = p - _rings[i].center;
        const float t = next == i ? 0 : Clamp01(Dot(offset, span) / span.LengthSquared());
        const float r = Lerp(_rings[i].radius, _rings[next].radius, t);
        const float distance = (offset - span * t).Length() - r;
        if (distance < nearest)
            nearest = distance, share = t, radius = r, first = i, second = next, away = offset - span * t;
    }
    const Vector3 slope = _normalToModel.MultiplyVector(away == Vector3::Zero ? Vector3::Up : away.Normalized());
    // The slope's length converts round distances to the model's: with x squashed to 0.5 it is 2
    // along x, so a distance of 1 becomes 0.5. Inside, the depth is held to the radius at the
    // thinnest squash.
    return {Max(nearest / slope.Length(), -radius * _thinness), slope.Normalized(),
            mix(_rings[first].weight, _rings[second].weight, share), radius * _thinness};
}

BoneWeight VolumeSurface::WeightAmong(const std::vector<VolumeSurface>& all, Vector3 point) {
    constexpr float Touching = 0.02f;
    BoneWeight weight;
    float total = 0;
    for (const VolumeSurface& surface : all) {
        const Sample sample = surface.SampleAt(point);
        // Points inside a surface count as touching it, and the constant keeps their pull finite.
        // The fourth power lets the nearest win: 0.02 away, the pull is a sixteenth of that at 0.
        const float nearness = 1 / (Max(sample.distance, 0) + Touching), pull = Pow(nearness, 4);
        total += pull;
        // This keeps a running average. The first volume gets a share of 1, which wipes out the
        // blank start, and each later one gets its part of the total so far.
        weight = mix(weight, sample.weight, pull / total);
    }
    return weight;
}

void VolumeSurface::Weave(float fullSize, float fineness) {
    // Rounding the half and doubling it keeps the number even. A volume a quarter of the full size
    // gets 20 * 0.5 = 10 sides at fineness 1.
    const int bySize = static_cast<int>(Round(MostSides * fineness * Sqrt(_widest / fullSize) / 2)) * 2;
    const int sides = _volume._sides > 0 ? _volume._sides : Clamp(bySize, FewestSides, MostSides);
    const int last = static_cast<int>(_rings.size()) - 1;
    const int capSteps = Max(2, (sides + (last == 0 ? 3 : 1)) / 4);

    Quaternion frame;
    for (int i = 0; i <= last; ++i) {
        const Ring &before = _rings[Max(i - 1, 0)], &after = _rings[Min(i + 1, last)];
        const Vector3 run = after.center - before.center;
        const Vector3 tangent = last == 0 ? Vector3::Up : run.Normalized();
        // The first frame keeps its x level, so that a limb in the model's middle is the same on both sides.
        frame = i == 0 ? Quaternion::LookRotation(tangent,
                                                  Abs(tangent.x) < 0.9f ? Cross(tangent, Vector3::Right) : Vector3::Up)
                       : Quaternion::FromTo(frame * Vector3::Forward, tangent) * frame;
        // Where the radius shrinks, the skin faces partly along the limb: a drop of 0.2 over 0.4
        // gives Asin(0.5) = 30 degrees. The caps run to and from this same latitude, so they meet
        // the side smoothly.
        const float latitude = last == 0 ? 0 : Asin(Clamp((before.radius - after.radius) / run.Length(), -0.7f, 0.7f));
        // A pole is a single vertex, so the first and last vertices are the two tips that `stitch`
        // counts on. A lone ring gets both caps.
        for (int step = 0; i == 0 && step < capSteps; ++step)
            addRing(_rings[i], frame, Lerp(-90, latitude, static_cast<float>(step) / capSteps), step == 0 ? 1 : sides);
        addRing(_rings[i], frame, latitude, sides);
        for (int step = 1; i == last && step <= capSteps; ++step)
            addRing(_rings[i], frame, Lerp(latitude, 90, static_cast<float>(step) / capSteps),
                    step == capSteps ? 1 : sides);
    }
    stitch(sides);
}

void VolumeSurface::addRing(const Ring& ring, Quaternion frame, float latitude, int sides) {
    const float across = Cos(latitude), along = Sin(latitude);
    for (int side = 0; side < sides; ++side) {
        const float angle = 360.0f * side / sides;
        const Vector3 out = frame * Vector3{Sin(angle) * across, Cos(angle) * across, along};
        add({_toModel.MultiplyPoint(ring.center + out * ring.radius), _normalToModel.MultiplyVector(out).Normalized(),
             _volume._color, ring.weight});
    }
}

void VolumeSurface::stitch(int sides) {
    const int top = static_cast<int>(_vertices.size()) - 1;
    const auto face = [&](int a, int b, int c) {
        _triangles.push_back(_volume._isMirrored ? Triangle{a, c, b} : Triangle{a, b, c});
    };
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        face(0, 1 + side, 1 + next);
        face(top, top - sides + next, top - sides + side);
        // Full rings start at index 1. With 6 sides and 4 rings, `top` is 25 and the lower rings
        // start at 1, 7 and 13; the one at 19 has only the tip above it.
        for (int ring = 1; ring + sides < top; ring += sides) {
            const int a = ring + side, b = ring + next, c = b + sides, d = a + sides;
            // The diagonals lean the other way in the second half, which keeps painted borders symmetric.
            if (side < sides / 2)
                face(a, c, b), face(a, d, c);
            else
                face(a, d, b), face(b, d, c);
        }
    }
}

void VolumeSurface::BlendInto(const std::vector<VolumeSurface>& all, const Rig& rig) {
    // Other volumes are sampled at these unblended places, so a move made for one neighbour does
    // not change what the next one finds.
    const std::vector<Vertex> woven = _vertices;
    std::vector<float> ownReach;
    for (const Vertex& vertex : woven)
        ownReach.push_back(_volume._blend < 0 ? SampleAt(vertex.position).radius / 2 : _volume._blend);

    std::vector<char> isBuried(woven.size());
    for (const VolumeSurface& other : all) {
        // The comparison is by address, so this surface has to be an element of `all`, not a copy
        // of one.
        if (&other == this)
            continue;
        const Bounds near = grown(other._bounds, 2 * other.blendReach(other._widest));
        for (std::size_t v = 0; v < woven.size(); ++v) {
            isBuried[v] = false;
            if (!near.Contains(woven[v].position))
                continue;
            const Sample there = other.SampleAt(woven[v].position);
            const float reach = Min(ownReach[v], other.blendReach(there.radius));
            const bool isJoined =
                reach > 0 ? leads(rig, woven[v].weight, there.weight) || leads(rig, there.weight, woven[v].weight)
                          : strongestBone(woven[v].weight) == strongestBone(there.weight);
            if (!isJoined)
                continue;
            // A volume with a hole buries nothing, since its inside may show through the opening.
            isBuried[v] = there.distance < -there.radius * BurialDepth && other.isClosed();
            if (reach == 0)
                continue;
            // Both surfaces get the same swelling, normal and weights along the line where they cross.
            Vertex& vertex = _vertices[v];
            // On the crossing line `share` is 0.5 and the swelling is a quarter of the reach. Half
            // a reach outside, they are 0.25 and a sixteenth; a full reach outside, both are 0.
            // The weights blend over twice that distance.
            const float share = Clamp01(0.5f - there.distance / (2 * reach)), closeness = 1 - Abs(2 * share - 1);
            vertex.normal = Lerp(vertex.normal, there.normal, share).Normalized();
            vertex.position += vertex.normal * (closeness * closeness * reach / 4);
            vertex.weight = mix(vertex.weight, there.weight, SmoothStep(2 * reach, -2 * reach, there.distance));
        }
        // A face goes only when one and the same volume buries all its corners. The vertices stay
        // in the list, so that the other triangles' indices still hold.
        std::erase_if(_triangles, [&](const Triangle& t) {
            return isBuried[t.corners[0]] && isBuried[t.corners[1]] && isBuried[t.corners[2]];
        });
    }
}

bool VolumeSurface::isClosed() const {
    for (const auto& coat : _volume._coats)
        if (coat.isHole)
            return false;
    return true;
}

void VolumeSurface::ApplyCoats() {
    // Order matters: each coat cuts the triangles that the one before has left, and lifts add up
    // where coats overlap.
    for (const auto& coat : _volume._coats)
        applyCoat(coat);
}

VolumeSurface::Vertex VolumeSurface::borderBetween(int inside, int outside, const Region& region) const {
    const Vertex &a = _vertices[inside], &b = _vertices[outside];
    float t = 0.5f;
    // Each step halves the search, which counts on `a` being inside and `b` outside. A border at
    // 0.3 is tried at 0.5, 0.25, 0.375, 0.3125 and so on, and ends at 0.305.
    for (float step = 0.25f; step > 0.005f; step /= 2)
        t += region.measure(Lerp(a.position, b.position, t)) < 0 ? step : -step;
    return {Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t).Normalized(), b.color,
            mix(a.weight, b.weight, t), Lerp(a.lift, b.lift, t)};
}

void VolumeSurface::applyCoat(const Body::Volume::Coat& coat) {
    std::vector<char> isInside;
    for (const Vertex& vertex : _vertices)
        isInside.push_back(coat.region.measure(vertex.position) < 0);
    const auto coated = [&](Vertex vertex, float shade, float lift) {
        vertex.color = coat.color.Shaded(shade);
        vertex.lift += lift;
        return vertex;
    };

    // A crossed edge gets three vertices in a row: the bare one, the coated one, and the foot of the hem.
    std::map<std::pair<int, int>, int> borders;
    const auto border = [&](int a, int b) {
        // Named from inside to outside, an edge has the same key in both its triangles, which then
        // share the border's vertices and leave no crack.
        const auto edge = isInside[a] ? std::pair{a, b} : std::pair{b, a};
        const auto [entry, isNew] = borders.try_emplace(edge, static_cast<int>(_vertices.size()));
        if (isNew) {
            const Vertex bare = borderBetween(edge.first, edge.second, coat.region);
            add(bare), add(coated(bare, 1, coat.lift)), add(coated(bare, HemShade, 0));
        }
        return entry->second;
    };

    std::vector<Triangle> cut;
    const auto keep = [&](bool isCoated, Triangle triangle) {
        if (!isCoated || !coat.isHole)
            cut.push_back(triangle);
    };
    for (const Triangle& triangle : _triangles) {
        const int* corners = triangle.corners;
        const int count = isInside[corners[0]] + isInside[corners[1]] + isInside[corners[2]];
        if (count == 0 || count == 3) {
            keep(count == 3, triangle);
            continue;
        }
        const bool isLoneInside = count == 1;
        int lone = 0;
        while (static_cast<bool>(isInside[corners[lone]]) != isLoneInside)
            ++lone;
        const int a = corners[lone], b = corners[(lone + 1) % 3], c = corners[(lone + 2) % 3];
        // These pick from the row of three: with the lone corner inside, `near` is 1, the coated
        // vertex, and `far` is 0, the bare one; otherwise they swap. The remaining quad is cut in
        // two.
        const int ab = border(a, b), ac = border(a, c), near = isLoneInside, far = !isLoneInside;
        keep(isLoneInside, {a, ab + near, ac + near});
        keep(!isLoneInside, {ab + far, b, c});
        keep(!isLoneInside, {ab + far, c, ac + far});
        // The hem is a wall between the lifted border and its foot. It does not go through `keep`,
        // so a hole with a lift gets a rim as well.
        if (coat.lift != 0) {
            const int from = isLoneInside ? ab : ac, to = isLoneInside ? ac : ab;
            cut.push_back({from + 1, from + 2, to + 2});
            cut.push_back({from + 1, to + 2, to + 1});
        }
    }
    _triangles = std::move(cut);
    // This comes last because borders are mixed from the uncoated vertices: an earlier lift would
    // count twice there. The new border vertices lie beyond the end of `isInside` and have their
    // coat already.
    for (std::size_t v = 0; v < isInside.size(); ++v)
        if (isInside[v])
            _vertices[v] = coated(_vertices[v], 1, coat.lift);
}

int VolumeSurface::add(Vertex vertex) {
    _vertices.push_back(vertex);
    return static_cast<int>(_vertices.size()) - 1;
}

void VolumeSurface::AppendTo(Mesh& mesh) const {
    // A vertex is written when a triangle first uses it, so those left over from burial and holes
    // do not reach the mesh.
    std::vector<int> placed(_vertices.size(), -1);
    for (const Triangle& triangle : _triangles) {
        for (const int corner : triangle.corners) {
            if (placed[corner] < 0) {
                const Vertex& vertex = _vertices[corner];
                placed[corner] = static_cast<int>(mesh.positions.size());
                mesh.positions.push_back(vertex.position + vertex.normal * vertex.lift);
                mesh.normals.push_back(vertex.normal);
                mesh.colors.push_back(vertex.color);
                mesh.boneWeights.push_back(vertex.weight);
            }
            // Submesh 0 has to exist already; the indices count from the mesh's start, so several
            // surfaces can share one mesh.
            mesh.submeshes[0].push_back(placed[corner]);
        }
    }
}

} // namespace Keldor
