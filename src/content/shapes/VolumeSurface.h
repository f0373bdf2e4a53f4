#pragma once

#include "content/shapes/Body.h"

namespace Keldor {

/// The skin of one volume of a Body, while the body is being finished.
class VolumeSurface {
public:
    /// What the volume is like near a point.
    struct Sample {
        float distance; ///< Negative inside.
        Vector3 normal;
        BoneWeight weight;
        float radius;
    };

    explicit VolumeSurface(const Body::Volume& volume);

    const Bounds& GetBounds() const { return _bounds; }
    Sample SampleAt(Vector3 point) const;
    /// The bones that move a point outside the volumes: those of the nearest, shared where several are as near.
    static BoneWeight WeightAmong(const std::vector<VolumeSurface>& all, Vector3 point);

    /// `fullSize` is the radius that gets the most sides.
    void Weave(float fullSize, float fineness);
    /// Rounds the creases where it meets its neighbours among `all`, and drops the faces that are buried in them.
    void BlendInto(const std::vector<VolumeSurface>& all, const Rig& rig);
    void ApplyCoats();
    void AppendTo(Mesh& mesh) const;

private:
    /// A cross-section, in the space in which the volume is round.
    struct Ring {
        Vector3 center;
        float radius;
        BoneWeight weight;
    };
    struct Vertex {
        Vector3 position, normal;
        Color color;
        BoneWeight weight;
        /// How far coats raise it along its normal.
        float lift = 0;
    };
    struct Triangle {
        int corners[3];
    };

    void layRings();
    void weighRings(const std::vector<int>& ringOfNode);
    void addRing(const Ring& ring, Quaternion frame, float latitude, int sides);
    void stitch(int sides);
    float blendReach(float radius) const { return _volume._blend < 0 ? radius / 2 : _volume._blend; }
    bool isClosed() const;
    void applyCoat(const Body::Volume::Coat& coat);
    Vertex borderBetween(int inside, int outside, const Region& region) const;
    int add(Vertex vertex);

    const Body::Volume& _volume;
    Matrix4 _toModel, _toRound, _normalToModel;
    float _thinness, _widest = 0;
    Bounds _bounds;
    std::vector<Ring> _rings;
    std::vector<Vertex> _vertices;
    std::vector<Triangle> _triangles;
};

} // namespace Keldor
