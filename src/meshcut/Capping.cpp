#include "meshcut/MeshCutData.h"

#include <algorithm>
#include <bit>

namespace Keldor::MeshCutter {
namespace {

using MeshCut::MeshCutData;
/// Rim points by their indices, in the order of the chain.
using Polygon = std::vector<std::size_t>;

/// Links the rim's segments into polygons. Points that are near each other link segments, but only an identical one
/// counts as used. An identical point also links first: among the slivers that earlier cuts leave, a merely near one
/// would lead the chain astray.
class RimChainer {
public:
    explicit RimChainer(const std::vector<Vector3>& rim) : _rim(rim), _capVertTracker(rim.size()) {
        for (std::size_t point = 0; point < rim.size(); ++point)
            _sorted.push_back({keyOf(point), point});
        std::sort(_sorted.begin(), _sorted.end());
    }

    bool IsTracked(std::size_t point) const { return _capVertTracker[point]; }

    /// It grows at its end only, and need not close. The search goes round the segments, on from the last one found.
    Polygon ChainFrom(std::size_t start) {
        Polygon capVertpolygon;
        take(start, capVertpolygon);
        take(start + 1, capVertpolygon);
        std::size_t cursor = 0;
        while (const std::optional<std::size_t> link = findLink(capVertpolygon.back(), cursor)) {
            take(partnerOf(*link), capVertpolygon);
            cursor = (*link | 1) + 1;
        }
        return capVertpolygon;
    }

private:
    /// A position's bits, which sort even if it is not a number.
    using Key = std::array<std::uint32_t, 3>;
    struct Entry {
        Key key;
        std::size_t point;
        auto operator<=>(const Entry&) const = default;
    };

    static std::size_t partnerOf(std::size_t point) { return point ^ 1; }

    /// Adding zero makes a negative zero positive.
    Key keyOf(std::size_t point) const { return std::bit_cast<Key>(_rim[point] + Vector3::Zero); }

    std::span<const Entry> identicalTo(std::size_t point) const {
        const auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
        const auto [first, last] = std::equal_range(_sorted.begin(), _sorted.end(), Entry{keyOf(point), 0}, byKey);
        return {first, last};
    }

    /// A point at `end` whose segment leads somewhere new: the first from `cursor` on, or else the first of all.
    std::optional<std::size_t> findLink(std::size_t end, std::size_t cursor) const {
        std::optional<std::size_t> link;
        const auto consider = [&](std::size_t point) {
            if (!_capVertTracker[partnerOf(point)] && (!link || (*link < cursor && point >= cursor)))
                link = point;
        };
        for (const Entry& entry : identicalTo(end))
            consider(entry.point);
        if (link)
            return link;
        for (std::size_t point = 0; point < _rim.size(); ++point)
            if ((_rim[point] - _rim[end]).LengthSquared() < LeastDistance * LeastDistance)
                consider(point);
        return link;
    }

    void take(std::size_t point, Polygon& polygon) {
        polygon.push_back(point);
        for (const Entry& entry : identicalTo(point))
            _capVertTracker[entry.point] = true;
    }

    const std::vector<Vector3>& _rim;
    std::vector<Entry> _sorted;
    std::vector<bool> _capVertTracker;
};

struct BoneShare {
    int bone = 0;
    float weight = 0;
};

/// In the order in which the bones are first met.
std::vector<BoneShare> sumByBone(const Polygon& polygon, const std::vector<BoneWeight>& weights) {
    std::vector<BoneShare> shares;
    for (const std::size_t point : polygon) {
        for (int slot = 0; slot < 4; ++slot) {
            std::size_t at = 0;
            while (at < shares.size() && shares[at].bone != weights[point].bones[slot])
                ++at;
            if (at == shares.size())
                shares.push_back({weights[point].bones[slot]});
            shares[at].weight += weights[point].weights[slot];
        }
    }
    return shares;
}

/// The four bones that weigh most around the polygon; of two alike, the first met. If none weighs anything, the first
/// takes all.
BoneWeight centerBoneWeight(const Polygon& polygon, const std::vector<BoneWeight>& weights) {
    std::vector<BoneShare> shares = sumByBone(polygon, weights);
    BoneWeight center;
    float sums[4] = {}, total = 0;
    for (int slot = 0; slot < 4 && !shares.empty(); ++slot) {
        auto heaviest = shares.begin();
        for (auto share = shares.begin(); share != shares.end(); ++share)
            if (share->weight > heaviest->weight)
                heaviest = share;
        center.bones[slot] = heaviest->bone;
        total += sums[slot] = heaviest->weight;
        shares.erase(heaviest);
    }
    for (int slot = 0; slot < 4 && total > 0; ++slot)
        center.weights[slot] = sums[slot] / total;
    return center;
}

/// A fan about the polygon's centroid, on both sides.
void fillCap(const Polygon& polygon, MeshCutData& data) {
    const bool hasBoneWeight = !data.newBoneWeights.empty();
    CutterVertex center{.uv = {0.5f, 0.5f}};
    for (const std::size_t point : polygon)
        center.position += data.newVertices[point];
    center.position = center.position / static_cast<float>(polygon.size());
    if (hasBoneWeight)
        center.boneWeight = centerBoneWeight(polygon, data.newBoneWeights);

    // The texture's axes are neither of unit length nor always in the plane.
    const Vector3 normal = data.blade.Normal(), upward{normal.y, -normal.x, normal.z}, left = Cross(normal, upward);
    const auto rimVertex = [&](std::size_t point) {
        const Vector3 offset = data.newVertices[point] - center.position;
        return CutterVertex{.position = data.newVertices[point],
                            .uv = center.uv + Vector2(Dot(offset, left), Dot(offset, upward)),
                            .boneWeight = hasBoneWeight ? data.newBoneWeights[point] : BoneWeight{}};
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        CutterVertex from = rimVertex(polygon[i]), to = rimVertex(polygon[(i + 1) % polygon.size()]);
        const auto addFacing = [&](CutterMeshSide& side, Vector3 outward) {
            from.normal = to.normal = center.normal = outward;
            side.AddTriangle(from, to, center, outward);
        };
        addFacing(data.leftSide, -normal);
        addFacing(data.rightSide, normal);
    }
}

} // namespace

void MeshCut::Capping(MeshCutData& data) {
    RimChainer chainer(data.newVertices);
    // The last point has no partner to start a polygon with.
    for (std::size_t start = 0; start + 1 < data.newVertices.size(); ++start)
        if (!chainer.IsTracked(start))
            fillCap(chainer.ChainFrom(start), data);
}

} // namespace Keldor::MeshCutter
