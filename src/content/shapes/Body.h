#pragma once

#include "content/shapes/Region.h"
#include "content/shapes/Rig.h"
#include "content/shapes/Shape.h"

#include <deque>

namespace Keldor {

/// One skinned mesh for a rig, written as rounded volumes in the model's space at rest.
///
///     Body body(rig);
///     body.Limb({{"Hips", 0.3f}, {"Chest", 0.35f}}, Fur).Paint(Region::Below(0.5f), Cream);
///     body.Ball("Head", {0, 1, 0.6f}, {0.25f, 0.22f, 0.24f}, Fur);
///     body.BothSides([&] {
///         body.Limb({{"ThighR", 0.14f}, {"ShinR", 0.1f}, {"FootR", 0.08f}}, Fur);
///         body.Ball("Head", body.SurfaceAt({0.1f, 1.05f, 0.6f}, Vector3::Forward), 0.03f, Ink).Blend(0);
///     });
///     rig.Build(model, body.Finish());
///
/// Volumes flow into each other, in shape, shading and skinning, where they meet on the same bone or on a bone and its
/// parent. Each is a clean grid of rings, so thin parts cost little and joints bend evenly; what is buried is left out.
class Body {
public:
    /// A point of a limb's middle line. The limb follows `bone` from here to the next knot.
    struct Knot {
        /// At the bone's own rest position.
        Knot(std::string_view bone, float radius) : bone(bone), radius(radius), isAtBone(true) {}
        Knot(std::string_view bone, Vector3 position, float radius) : bone(bone), position(position), radius(radius) {}

        std::string_view bone;
        Vector3 position;
        float radius;
        bool isAtBone = false;
    };

    class Volume {
    public:
        /// How far, in metres, it flows into its neighbours: by default half its radius. 0 keeps it apart and rigid,
        /// as eyes, teeth, a jaw that opens and whatever has another colour than its neighbour should be.
        Volume& Blend(float reach);
        /// Scales its cross-section along the model's axes, leaving the knots where they are: for trunks, fins, ears.
        Volume& Squash(Vector3 factors);
        /// Euler degrees about its first knot, after squashing.
        Volume& Turn(Vector3 angles);
        /// How many faces go round it: by default 6 to 20, by its share of the model's size.
        Volume& Sides(int sides);
        /// Colours a region, with a crisp border that is cut into the faces: a region has to hold some of their corners
        /// to show. A `lift` in metres raises it as cloth or hair, with a hem.
        Volume& Paint(const Region& region, Color color, float lift = 0);
        /// Cuts a region away, leaving the volume open there.
        Volume& Remove(const Region& region);

    private:
        friend class Body;
        friend class VolumeSurface;
        struct Node {
            int bone;
            Vector3 position;
            float radius;
        };
        struct Coat {
            Region region;
            Color color;
            float lift;
            bool isHole;
        };

        std::vector<Node> _nodes;
        std::vector<Coat> _coats;
        Color _color;
        Vector3 _squash = Vector3::One, _angles;
        float _blend = -1;
        int _sides = 0;
        bool _isMirrored = false;
    };

    /// `fineness` scales every default number of sides; the triangles go with its square. The rig must outlive the
    /// body.
    explicit Body(const Rig& rig, float fineness = 1) : _rig(rig), _fineness(fineness) {}

    Volume& Ball(std::string_view bone, Vector3 center, Vector3 radii, Color color);
    Volume& Ball(std::string_view bone, Vector3 center, float radius, Color color);
    /// A smooth tube through the knots, with round ends, that bends where the bone changes.
    Volume& Limb(const std::vector<Knot>& knots, Color color);
    /// A rigid piece that follows one bone. It is placed in the model's space.
    void Attach(std::string_view bone, const Shape& piece);
    /// A piece that bends with the volumes nearest to it, of those added so far: straps, skirts, manes.
    void Drape(const Shape& piece);
    /// Paints all the volumes added so far.
    void Paint(const Region& region, Color color, float lift = 0);
    /// Runs `add` twice: as it is written, and mirrored in x with left and right bones swapped.
    void BothSides(const std::function<void()>& add);

    /// Where a ray from a point inside leaves the volumes added so far: for setting eyes, ears and buttons on them.
    Vector3 SurfaceAt(Vector3 inside, Vector3 direction) const;

    MeshPtr Finish() const;

private:
    int boneIndex(std::string_view name) const;

    const Rig& _rig;
    float _fineness;
    std::deque<Volume> _volumes;
    Mesh _pieces{.submeshes = {{}}};
    bool _isMirroring = false;
};

} // namespace Keldor
