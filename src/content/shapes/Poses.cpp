/*
 * Does arithmetic on poses and turns timed poses into clips. A pose holds at most one entry for
 * each bone name, because additions go through operator+=, which merges entries of the same name.
 * Once, Loop and Cycle differ in the keys they prepare and share clipOf, which makes the tracks.
 */
#include "content/shapes/Poses.h"

#include <string_view>

namespace Keldor {
namespace {

// Tries "Left", then "Right", then the last letter, and swaps only the first match. A name without
// a side comes back unchanged, which BothSides relies on.
std::string otherSide(std::string bone) {
    constexpr std::string_view Left = "Left", Right = "Right";
    if (const std::size_t at = bone.find(Left); at != std::string::npos)
        return bone.replace(at, Left.size(), Right);
    if (const std::size_t at = bone.find(Right); at != std::string::npos)
        return bone.replace(at, Right.size(), Left);
    if (bone.ends_with('L') || bone.ends_with('R'))
        bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

// A mirror in x keeps turns about x and reverses those about y and z: {10, 20, 30} becomes {10,
// -20, -30}. Of the offset, only x changes sign.
BonePose mirrored(const BonePose& bone) {
    return {otherSide(bone.bone), Scale(bone.angles, {1, -1, -1}), Scale(bone.offset, {-1, 1, 1}), bone.scale};
}

/// Adds a track for one part of a bone's pose, unless that is at rest throughout.
void addTrack(Clip& clip, Track track, Vector3 BonePose::* part, const std::vector<KeyPose>& keys) {
    bool moves = false;
    // Each key gets a value, at rest where its pose does not name the bone. A bone named in one
    // key alone thus moves there from rest and back.
    for (const KeyPose& key : keys) {
        track.keys.push_back({key.time, key.pose.Of(track.target).*part, key.ease});
        moves |= track.keys.back().value != BonePose{}.*part;
    }
    if (moves)
        clip.tracks.push_back(std::move(track));
}

ClipPtr clipOf(const std::vector<KeyPose>& keys, std::vector<ClipEvent> events, bool isLooping) {
    // The last key gives the duration, so the keys have to be in order of time. Without keys the
    // clip is empty and lasts 0.
    Clip clip{.events = std::move(events), .isLooping = isLooping, .duration = keys.empty() ? 0 : keys.back().time};
    // Summed only to collect each bone's name once; the values are not used. A bone turned by 30
    // and then by -30 is still listed.
    Pose named;
    for (const KeyPose& key : keys)
        named += key.pose;
    for (const BonePose& bone : named.Bones()) {
        addTrack(clip, Track::Turn(bone.bone, {}), &BonePose::angles, keys);
        addTrack(clip, Track::Offset(bone.bone, {}), &BonePose::offset, keys);
        addTrack(clip, Track::Stretch(bone.bone, {}), &BonePose::scale, keys);
    }
    return MakeClip(std::move(clip));
}

} // namespace

Pose::Pose(std::initializer_list<BonePose> bones) {
    for (const BonePose& bone : bones)
        *this += bone;
}

BonePose Pose::Of(const std::string& bone) const {
    for (const BonePose& own : _bones)
        if (own.bone == bone)
            return own;
    return {bone};
}

// Euler angles add up axis by axis, not as rotations one after the other. A new bone goes to the
// end of the list.
Pose& Pose::operator+=(const BonePose& bone) {
    for (BonePose& own : _bones) {
        if (own.bone == bone.bone) {
            own.angles += bone.angles;
            own.offset += bone.offset;
            own.scale = Scale(own.scale, bone.scale);
            return *this;
        }
    }
    _bones.push_back(bone);
    return *this;
}

// A pose may be added to itself: each bone is found, so the list does not grow while it is walked.
Pose& Pose::operator+=(const Pose& other) {
    for (const BonePose& bone : other._bones)
        *this += bone;
    return *this;
}

// Scales run from 1 instead of 0: 1.2 becomes 1.1 at a half and 0.8 at -1.
Pose Pose::operator*(float amount) const {
    Pose share = *this;
    for (BonePose& bone : share._bones) {
        bone.angles *= amount;
        bone.offset *= amount;
        bone.scale = LerpUnclamped(Vector3::One, bone.scale, amount);
    }
    return share;
}

// The old entries have to go first, or the sum would add to them.
Pose Pose::With(const Pose& other) const {
    Pose result = *this;
    for (const BonePose& bone : other._bones)
        std::erase_if(result._bones, [&](const BonePose& own) { return own.bone == bone.bone; });
    return result + other;
}

Pose Mirrored(const Pose& pose) {
    Pose result;
    for (const BonePose& bone : pose.Bones())
        result += mirrored(bone);
    return result;
}

// Middle bones are left out, as their image would be added to them: a Spine turned by 30 about y
// would get -30 and end at 0. If the pose names both sides, each gets its own entry plus the
// other's image.
Pose BothSides(const Pose& pose) {
    Pose result = pose;
    for (const BonePose& bone : pose.Bones())
        if (const BonePose twin = mirrored(bone); twin.bone != bone.bone)
            result += twin;
    return result;
}

ClipPtr Once(const std::vector<KeyPose>& keys, std::vector<ClipEvent> events) {
    return clipOf(keys, std::move(events), false);
}

// Throws if there are no keys. The given keys should end before `duration`, since the closing one
// goes last.
ClipPtr Loop(float duration, std::vector<KeyPose> keys, std::vector<ClipEvent> events) {
    KeyPose closing = keys.at(0);
    closing.time = duration;
    keys.push_back(std::move(closing));
    return clipOf(keys, std::move(events), true);
}

// Makes one key more than `samples`, which must be above 0; the last has phase 360 and closes the
// loop if the formula repeats there. With 24 samples over 1.2 seconds, key 6 is at 0.3 seconds and
// phase 90. Linear easing avoids a slowdown at every sample.
ClipPtr Cycle(float duration, const std::function<Pose(float phase)>& poseAt, int samples) {
    std::vector<KeyPose> keys;
    for (int i = 0; i <= samples; ++i) {
        const float share = static_cast<float>(i) / samples;
        keys.push_back({duration * share, poseAt(360 * share), Ease::Linear});
    }
    return clipOf(keys, {}, true);
}

// Works on a copy, so others that share the clip keep theirs. The duration stays, however late the
// new keys are.
ClipPtr WithTracks(const ClipPtr& clip, const std::vector<Track>& tracks) {
    Clip extended = *clip;
    extended.tracks.insert(extended.tracks.end(), tracks.begin(), tracks.end());
    return MakeClip(std::move(extended));
}

} // namespace Keldor
