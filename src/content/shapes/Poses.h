#pragma once

#include "engine/animation/Clip.h"

#include <functional>
#include <initializer_list>

/// The short way to write poses and clips:
///
///     const Pose stand = BothSides({{"UpperArmR", {0, 0, 10}}});
///     const Pose windUp = stand + Pose{{"Spine", {0, 30, 0}}, {"Hips", {}, {0, -0.05f, 0}}};
///     static const ClipPtr slap =
///         Once({{0, stand}, {0.3f, windUp}, {0.4f, Mirrored(windUp), Ease::InQuad}, {0.9f, stand}},
///              {{0.4f, "Attack"}});
///
/// Bones rest unrotated, so: +x pitches a bone's top forward and swings a hanging limb back; +y turns it to the body's
/// right; +z lifts a limb on the right side (+x) outwards and leans a top to the left.
namespace Keldor {

/// How one bone differs from its rest pose.
struct BonePose {
    std::string bone;
    Vector3 angles; ///< Euler degrees.
    Vector3 offset; ///< Metres, in its parent's space.
    Vector3 scale = Vector3::One;
};

/// Bones that it does not name are at rest.
class Pose {
public:
    Pose() = default;
    /// A bone that is named twice gets the sum.
    Pose(std::initializer_list<BonePose> bones);

    const std::vector<BonePose>& Bones() const { return _bones; }
    BonePose Of(const std::string& bone) const;

    /// Angles and offsets add up; scales multiply.
    Pose& operator+=(const BonePose& bone);
    Pose& operator+=(const Pose& other);
    Pose operator+(const Pose& other) const { return Pose(*this) += other; }
    /// A share of the pose: 0 is rest, and a negative one goes the other way.
    Pose operator*(float amount) const;
    /// This pose with the bones that `other` names replaced.
    Pose With(const Pose& other) const;

private:
    std::vector<BonePose> _bones;
};

/// Left for right. A bone's side is a last letter "L" or "R", or the word "Left" or "Right" in its name.
Pose Mirrored(const Pose& pose);
/// The pose, and the mirror image of each of its bones that has a side.
Pose BothSides(const Pose& pose);

struct KeyPose {
    float time = 0; ///< Seconds.
    Pose pose;
    Ease ease = Ease::InOutSine; ///< How the clip arrives at this pose.
};

/// Plays through and holds its last pose.
ClipPtr Once(const std::vector<KeyPose>& keys, std::vector<ClipEvent> events = {});
/// Starts at time 0, and is back at its first pose, with that key's easing, after `duration`.
ClipPtr Loop(float duration, std::vector<KeyPose> keys, std::vector<ClipEvent> events = {});
/// A loop from a formula, for gaits and waves. The phase runs from 0 to 360, ready for Sin and Cos.
ClipPtr Cycle(float duration, const std::function<Pose(float phase)>& poseAt, int samples = 24);
/// The clip with further tracks: a prop that appears, say.
ClipPtr WithTracks(const ClipPtr& clip, const std::vector<Track>& tracks);

} // namespace Keldor
