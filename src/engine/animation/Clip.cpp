/*
 * Turns keys of several kinds into tracks, reads a track's value at a time, and writes such a
 * value to an object. The factories store flags and numbers as vectors too, so Sample has one kind
 * of key to work with and Write turns the vector back into a pose, a flag or a number. MakeClip
 * settles the length and then shares the clip as const.
 */
#include "engine/animation/Clip.h"

#include "engine/scene/SceneObject.h"

namespace Keldor {

Track Track::Position(std::string target, VectorKeys keys) {
    return {std::move(target), Property::Position, std::move(keys)};
}
Track Track::Rotation(std::string target, VectorKeys keys) {
    return {std::move(target), Property::Rotation, std::move(keys)};
}
Track Track::Scale(std::string target, VectorKeys keys) {
    return {std::move(target), Property::Scale, std::move(keys)};
}
Track Track::Offset(std::string target, VectorKeys keys) {
    return {std::move(target), Property::Position, std::move(keys), true};
}
Track Track::Turn(std::string target, VectorKeys keys) {
    return {std::move(target), Property::Rotation, std::move(keys), true};
}
Track Track::Stretch(std::string target, VectorKeys keys) {
    return {std::move(target), Property::Scale, std::move(keys), true};
}

// The keys' easing is dropped, because Sample never interpolates a flag.
Track Track::Active(std::string target, const std::vector<Keyframe<bool>>& keys) {
    Track track{std::move(target), Property::Active};
    for (const Keyframe<bool>& key : keys)
        track.keys.push_back({key.time, Vector3::All(key.value)});
    return track;
}

Track Track::Float(std::string target, FloatSetter setter, const FloatKeys& keys) {
    Track track{.target = std::move(target), .property = Property::Float, .setter = setter};
    for (const Keyframe<float>& key : keys)
        track.keys.push_back({key.time, Vector3::All(key.value), key.ease});
    return track;
}

Vector3 Track::Sample(float time) const {
    // The neutral value for a relative track: adding zero or scaling by one leaves the rest pose
    // as it is.
    if (keys.empty())
        return property == Property::Scale ? Vector3::One : Vector3::Zero;
    std::size_t next = 0;
    // Stops at the first key later than `time`. Of two keys at the same time the second wins,
    // which makes a jump, and the two keys interpolated below never share a time.
    while (next < keys.size() && keys[next].time <= time)
        ++next;
    if (next == 0)
        return keys.front().value;
    const Keyframe<Vector3>& from = keys[next - 1];
    if (next == keys.size() || property == Property::Active)
        return from.value;
    const Keyframe<Vector3>& to = keys[next];
    // With keys at 1 and 3 seconds, a time of 1.5 gives 0.25 before the later key's ease is
    // applied.
    return LerpUnclamped(from.value, to.value, Eased(to.ease, InverseLerp(from.time, to.time, time)));
}

void Track::Write(SceneObject& object, Vector3 value) const {
    switch (property) {
    case Property::Position: return object.GetTransform().SetLocalPosition(value);
    case Property::Rotation: return object.GetTransform().SetLocalEulerAngles(value);
    case Property::Scale: return object.GetTransform().SetLocalScale(value);
    // PoseBlender may pass a blended flag, so halfway between off and on counts as on.
    case Property::Active: return object.SetActive(value.x >= 0.5f);
    case Property::Float: return setter(object, value.x);
    }
}

ClipPtr MakeClip(Clip clip) {
    // The length only grows: a clip given 2 seconds whose last key is at 1.5 keeps its pause.
    for (const Track& track : clip.tracks)
        clip.duration = Max(clip.duration, track.EndTime());
    for (const ClipEvent& event : clip.events)
        clip.duration = Max(clip.duration, event.time);
    return std::make_shared<const Clip>(std::move(clip));
}

} // namespace Keldor
