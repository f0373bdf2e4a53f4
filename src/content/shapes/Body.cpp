/*
 * Records volumes and ready-made pieces and joins them into one skinned mesh. Adding calls only
 * take notes; surfaces are built afresh in Drape, SurfaceAt and Finish, from the volumes recorded
 * up to then. BothSides sets a flag that the adding calls read, so the second run lands on the
 * other side with the twin bones. Finish changes nothing in the body.
 */
#include "content/shapes/Body.h"

#include "content/shapes/VolumeSurface.h"

namespace Keldor {
namespace {

/// The radius that gets the most sides, as a share of the model's longest extent.
constexpr float FullSizeShare = 0.17f;

// Asks the original about the mirrored point: a region around x = 0.3 then holds the points around
// x = -0.3.
Region mirrored(const Region& region) {
    return {[measure = region.measure](Vector3 p) { return measure(OtherSide(p)); }};
}

} // namespace

Body::Volume& Body::Volume::Blend(float reach) {
    _blend = reach;
    return *this;
}

// Multiplies into the earlier factors, because Ball already uses them for its radii. Turn, Blend
// and Sides replace what was set.
Body::Volume& Body::Volume::Squash(Vector3 factors) {
    _squash = Scale(_squash, factors);
    return *this;
}

Body::Volume& Body::Volume::Turn(Vector3 angles) {
    _angles = angles;
    return *this;
}

Body::Volume& Body::Volume::Sides(int sides) {
    _sides = sides;
    return *this;
}

// Goes by the volume's own flag, so paint chained to a mirrored volume lands on its side. Coats
// keep the order of the calls.
Body::Volume& Body::Volume::Paint(const Region& region, Color color, float lift) {
    _coats.push_back({_isMirrored ? mirrored(region) : region, color, lift, false});
    return *this;
}

// Paint adds the coat, mirrored if need be, so the last one is the one to mark as a hole.
Body::Volume& Body::Volume::Remove(const Region& region) {
    Paint(region, _color);
    _coats.back().isHole = true;
    return *this;
}

// Radii {0.2, 0.1, 0.2} become a ball of radius 0.2 squashed by {1, 0.5, 1}, so the x radius must
// not be zero.
Body::Volume& Body::Ball(std::string_view bone, Vector3 center, Vector3 radii, Color color) {
    return Ball(bone, center, radii.x, color).Squash(radii / radii.x);
}

Body::Volume& Body::Ball(std::string_view bone, Vector3 center, float radius, Color color) {
    return Limb({{bone, center, radius}}, color);
}

// In a mirrored run the bones are swapped here, but the positions stay as written and the flag
// tells the side. The volumes are in a deque so that the returned reference survives later
// additions.
Body::Volume& Body::Limb(const std::vector<Knot>& knots, Color color) {
    Volume& volume = _volumes.emplace_back();
    for (const Knot& knot : knots)
        volume._nodes.push_back({boneIndex(knot.bone), knot.isAtBone ? _rig[knot.bone] : knot.position, knot.radius});
    volume._color = color;
    volume._isMirrored = _isMirroring;
    return volume;
}

void Body::Attach(std::string_view bone, const Shape& piece) {
    const Shape placed = _isMirroring ? piece.Mirror() : piece;
    const BoneWeight weight{.bones = {boneIndex(bone)}};
    // Has to come before the vertices are added, as the count so far is the offset: with 10
    // vertices present, index 2 becomes 12.
    for (const std::uint32_t index : placed.Indices())
        _pieces.submeshes[0].push_back(static_cast<std::uint32_t>(_pieces.positions.size()) + index);
    for (const Shape::Vertex& vertex : placed.Vertices()) {
        _pieces.positions.push_back(vertex.position);
        _pieces.normals.push_back(vertex.normal);
        _pieces.colors.push_back(vertex.color);
        _pieces.boneWeights.push_back(weight);
    }
}

void Body::Drape(const Shape& piece) {
    const std::vector<VolumeSurface> surfaces(_volumes.begin(), _volumes.end());
    // Attach puts the new vertices on the first bone for the moment; from here on their weights
    // are replaced by those of the volumes around them. The positions are already mirrored by
    // then.
    const std::size_t first = _pieces.positions.size();
    Attach(_rig.Bones().front().name, piece);
    for (std::size_t v = first; v < _pieces.positions.size(); ++v)
        _pieces.boneWeights[v] = VolumeSurface::WeightAmong(surfaces, _pieces.positions[v]);
}

// Goes by the body's flag, not each volume's: outside BothSides the region is taken as written,
// even on mirrored volumes.
void Body::Paint(const Region& region, Color color, float lift) {
    for (Volume& volume : _volumes)
        volume._coats.push_back({_isMirroring ? mirrored(region) : region, color, lift, false});
}

// Calls must not be nested, as the inner one clears the flag for the rest of the outer run.
void Body::BothSides(const std::function<void()>& add) {
    add();
    _isMirroring = true;
    add();
    _isMirroring = false;
}

int Body::boneIndex(std::string_view name) const {
    return _isMirroring ? _rig.TwinOf(_rig.IndexOf(name)) : _rig.IndexOf(name);
}

// Steps outwards by 0.7 of the greatest depth in any volume, so it passes from one volume into the
// next. Heading straight out from 0.1 deep, 0.03 is left after one step and 0.009 after two. A
// start outside them all is returned as it is. In a mirrored run only the lookups are flipped: the
// result stays on the written side, since the call that uses it mirrors it again.
Vector3 Body::SurfaceAt(Vector3 inside, Vector3 direction) const {
    constexpr int MostSteps = 24;
    const std::vector<VolumeSurface> surfaces(_volumes.begin(), _volumes.end());
    Vector3 point = inside;
    for (int step = 0; step < MostSteps; ++step) {
        float depth = 0;
        for (const VolumeSurface& surface : surfaces)
            if (surface.GetBounds().Contains(_isMirroring ? OtherSide(point) : point))
                depth = Max(depth, -surface.SampleAt(_isMirroring ? OtherSide(point) : point).distance);
        point += direction.Normalized() * (depth * 0.7f);
    }
    return point;
}

MeshPtr Body::Finish() const {
    std::vector<VolumeSurface> surfaces(_volumes.begin(), _volumes.end());
    Bounds whole;
    for (const VolumeSurface& surface : surfaces)
        whole.Include(surface.GetBounds());
    // The extent of the volumes alone, without attached pieces. At a size of 2, a radius of 0.34
    // gets the most sides.
    const float size = Max(whole.Size().x, Max(whole.Size().y, whole.Size().z));

    Mesh mesh = _pieces;
    for (VolumeSurface& surface : surfaces) {
        surface.Weave(size * FullSizeShare, _fineness);
        surface.BlendInto(surfaces, _rig);
        surface.ApplyCoats();
        surface.AppendTo(mesh);
    }
    // Bones are unturned at rest, so a shift is enough: for a bone at height 0.6, a point at
    // height 1 lies at 0.4.
    for (const Rig::Bone& bone : _rig.Bones())
        mesh.bindPoses.push_back(Matrix4::Compose(-bone.position));
    return Share(std::move(mesh));
}

} // namespace Keldor
