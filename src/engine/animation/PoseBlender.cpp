/*
 * Blends clips channel by channel, where a channel is one property of one target together with its
 * rest value. Apply resets the channels to rest, lays each sample over the result so far, and
 * writes to the objects only at the end. Each clip gets a table from channel index to track index
 * when it is first shown. Channels are only ever appended, so older tables stay valid and are
 * merely shorter.
 */
#include "engine/animation/PoseBlender.h"

#include "engine/scene/SceneObject.h"

#include <utility>

namespace Keldor {
namespace {

using Property = Track::Property;

// A looping clip without length is not wrapped, as there is nothing to repeat. Other times pass
// through, and Track::Sample holds the end values.
float timeWithin(const Clip& clip, float time) {
    return clip.isLooping && clip.duration > 0 ? Repeat(time, clip.duration) : time;
}

} // namespace

void PoseBlender::Apply(Transform& root, const std::vector<ClipSample>& samples) {
    for (Channel& channel : _channels) {
        channel.value = channel.rest;
        // Keeps whether the previous Apply keyed the channel, which write needs in order to notice
        // that the last clip has let go.
        channel.wasKeyed = std::exchange(channel.isKeyed, false);
    }
    for (const ClipSample& sample : samples) {
        // The reference holds until the next bind, which may grow _clips. Binding may also add
        // channels, so it comes before the loop over them.
        const std::vector<int>& tracks = bind(root, sample.clip).trackOfChannel;
        const float time = timeWithin(*sample.clip, sample.time);
        for (std::size_t i = 0; i < _channels.size(); ++i) {
            const bool hasTrack = i < tracks.size() && tracks[i] >= 0;
            blend(_channels[i], hasTrack ? &sample.clip->tracks[tracks[i]] : nullptr, time, sample.weight);
        }
    }
    // By index: activating an object runs other code, which may show a new clip.
    for (std::size_t i = 0; i < _channels.size(); ++i)
        write(_channels[i]);
}

// Channels of the root itself are left out, since their rest values belong to that one object. The
// others have no target and are not written until channelFor finds them again by name. The clip
// tables are not copied, so each clip is bound anew.
PoseBlender PoseBlender::Unbound() const {
    PoseBlender copy;
    for (const Channel& channel : _channels)
        if (!channel.kind.target.empty())
            copy._channels.push_back({.kind = channel.kind, .rest = channel.rest});
    return copy;
}

// Clips are compared by pointer. The table holds its clip, so the address cannot be reused by
// another one.
const PoseBlender::BoundClip& PoseBlender::bind(Transform& root, const ClipPtr& clip) {
    for (const BoundClip& bound : _clips)
        if (bound.clip == clip)
            return bound;

    BoundClip bound{clip};
    for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
        const Track& track = clip->tracks[i];
        // Bodies share clips, so a track whose target this one lacks is no error.
        if (Transform* target = track.target.empty() ? &root : root.Find(track.target)) {
            const std::size_t channel = channelFor(*target, track);
            // Sized after channelFor, which may have just added a channel. If two tracks of a clip
            // share a channel, the later one is used.
            bound.trackOfChannel.resize(_channels.size(), -1);
            bound.trackOfChannel[channel] = static_cast<int>(i);
        }
    }
    return _clips.emplace_back(std::move(bound));
}

// Matches by name, not by transform, and refreshes the target, which is how an unbound copy
// attaches to its new object. Relative and absolute tracks share a channel and so a rest value.
std::size_t PoseBlender::channelFor(Transform& target, const Track& track) {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const Track& kind = _channels[i].kind;
        if (kind.property == track.property && kind.setter == track.setter && kind.target == track.target) {
            _channels[i].target = target;
            return i;
        }
    }
    // Both halves are filled whatever the property is; blend and write use the rotation for
    // Rotation and the vector for the others.
    const Value rest{track.property == Property::Position ? target.LocalPosition()
                     : track.property == Property::Scale  ? target.LocalScale()
                                                          : Vector3::All(target.GetObject().IsActiveSelf()),
                     target.LocalRotation()};
    _channels.push_back(
        {{.target = track.target, .property = track.property, .setter = track.setter}, target, rest, rest});
    return _channels.size() - 1;
}

// Lays one sample over the channel. A clip without a track pulls a channel keyed below it towards
// rest: a position of 4 with a rest of 0 becomes 3 at weight 0.25.
void PoseBlender::blend(Channel& channel, const Track* track, float time, float weight) {
    const Property property = channel.kind.property;
    if (!channel.isKeyed && !track)
        return;
    // A number cannot be read back, so it has no rest value to blend with.
    if (property == Property::Float && !track)
        return;
    // The first number has nothing below it, so it counts in full however faint its clip is.
    if (property == Property::Float && !channel.isKeyed)
        weight = 1;

    Value value = channel.rest;
    if (track) {
        channel.isKeyed = true;
        const Vector3 sample = track->Sample(time);
        // The track's rotation is the right-hand factor, so a relative one turns about the axes of
        // the rest pose.
        if (property == Property::Rotation)
            value.rotation = (track->isRelative ? value.rotation : Quaternion{}) * Quaternion::Euler(sample);
        else if (!track->isRelative)
            value.vector = sample;
        else
            value.vector = property == Property::Scale ? Scale(value.vector, sample) : value.vector + sample;
    }
    if (weight >= 1)
        channel.value = value;
    else if (property == Property::Rotation)
        channel.value.rotation = Slerp(channel.value.rotation, value.rotation, weight);
    else
        channel.value.vector = Lerp(channel.value.vector, value.vector, weight);
}

void PoseBlender::write(const Channel& channel) {
    // True for one Apply after the last clip lets go. blend has skipped the channel by then, so
    // its value is still the rest value.
    const bool isComingToRest = channel.wasKeyed && channel.kind.property != Property::Float;
    if (!channel.target || !(channel.isKeyed || isComingToRest))
        return;
    if (channel.kind.property == Property::Rotation)
        channel.target->SetLocalRotation(channel.value.rotation);
    else
        channel.kind.Write(channel.target->GetObject(), channel.value.vector);
}

} // namespace Keldor
