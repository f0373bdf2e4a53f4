#pragma once

#include "content/creatures/Creatures.h"
#include "content/shapes/Body.h"

#include <optional>

/// What the creatures are made of. Points are in the model's space, on its right side.
namespace Keldor::Creatures {

/// The joints of anything with a backbone. Spine, neck, elbow and knee lie between their neighbours.
struct Skeleton {
    Vector3 hips, chest, head, jaw;
    Vector3 eye; ///< Inside the head, behind the eye.
    std::optional<Vector3> ear;
    Vector3 shoulder, hand;
    std::optional<Vector3> thigh;
    Vector3 foot;
    Vector3 tail, tailTip;

    Rig ToRig() const;
};

struct EyeStyle {
    float radius = 0.05f;
    Vector3 facing = Vector3::Forward; ///< Out of the head.
    Color white = Palette::EyeWhite;
    float pupil = 0.62f; ///< As a share of the eye.
    /// The colour of a brow that slants down towards the nose; AddEyes lays it on the skin.
    std::optional<Color> frown;
    int sides = 14;
    /// The white spot on the pupil, which is smaller than a pixel from afar.
    bool glints = true;
};

/// A glinting eye about `center`.
Shape Eyeball(Vector3 center, const EyeStyle& style);
/// Both eyes, where the line from the bone "EyeR" leaves the head as modelled so far.
void AddEyes(Body& body, const Rig& rig, const EyeStyle& style);
/// A cone from `base` to `base + reach`: a tooth, a claw, a spine.
Shape Spike(Vector3 base, Vector3 reach, float radius, Color color);
/// `count` of them, evenly from one point to another.
Shape Spikes(Vector3 from, Vector3 to, int count, Vector3 reach, float radius, Color color);
/// A thin upright plate in the plane x = 0, from an outline of {z, y}.
Shape Fin(const std::vector<Vector2>& outline, float thickness, Color color);
/// A flat oval from root to tip, lying square to `up`: a feather, an insect's wing.
Shape Blade(Vector3 root, Vector3 tip, float width, Color color, Vector3 up = Vector3::Up, int sides = 6);

/// Rings square to `along`, one after each of `starts`, on a volume of the colour `ground`. Unlike painted bands, they
/// also show where they are narrower than the faces.
void AddStripes(Body::Volume& volume, Vector3 along, std::initializer_list<float> starts, float width, Color stripe,
                Color ground);

/// Shuts the eyes for a moment of a Cycle.
Pose Blink(float phase);
/// The positive half of a sine: a foot is lifted for half of its stride.
inline float Lift(float phase) {
    return Max(Sin(phase), 0);
}
/// `right` gives the pose of the right side; the left does the same half a cycle later.
Pose Alternating(float phase, const std::function<Pose(float phase)>& right);

/// Brings a species that was modelled at a handy size to its real one.
Species Resized(const Species& species, float factor);

/// The stance and states of all that stand up to fight. With a `stoop`, in degrees, it runs on all fours; a `carriage`
/// is added to all its poses: how it holds its head, say.
Species Fighter(const Rig& rig, const Body& body, float stoop = 0, const Pose& carriage = {});

Species MakeBear();
Species MakeGorilla();
Species MakeStandingShark();
Species MakeStandingCrocodile();
Species MakeCrocodile();
Species MakeDog();
Species MakeRabbit();
Species MakeCrab();
Species MakeCock();
Species MakeRedBird();
Species MakeBlueBird();
Species MakeShark();
Species MakeTrout();
Species MakePerch();
Species MakeCatfish();
Species MakeMosquito();
Species MakeWasp();
Species MakeBat();

} // namespace Keldor::Creatures
