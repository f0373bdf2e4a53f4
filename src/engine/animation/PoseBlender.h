#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Transform.h"

namespace Keldor {

/// A clip at one moment, and how much it covers the clips under it.
struct ClipSample {
    ClipPtr clip;
    float time = 0; ///< Seconds since its start; it may be past the end.
    float weight = 1;
};

/// Lays clips over each other and writes the result to an object's descendants.
///
/// A property's rest value is the one it has when a clip that keys it is first shown. A clip that does not key it
/// counts as keying that value. Once no clip keys it, it is put to rest and then left alone; a Float track's
/// number keeps its last value.
class PoseBlender {
public:
    /// `samples` runs from the lowest clip to the topmost.
    void Apply(Transform& root, const std::vector<ClipSample>& samples);
    /// A blender with the same rest values, for another object whose descendants have the same names.
    PoseBlender Unbound() const;

private:
    struct Value {
        Vector3 vector;
        Quaternion rotation;
    };
    struct Channel {
        Track kind; ///< Without keys.
        Ref<Transform> target;
        Value rest, value;
        bool isKeyed = false, wasKeyed = false;
    };
    struct BoundClip {
        ClipPtr clip;
        std::vector<int> trackOfChannel; ///< -1, or beyond the end, where the clip has none.
    };

    const BoundClip& bind(Transform& root, const ClipPtr& clip);
    std::size_t channelFor(Transform& target, const Track& track);
    static void blend(Channel& channel, const Track* track, float time, float weight);
    static void write(const Channel& channel);

    std::vector<Channel> _channels;
    std::vector<BoundClip> _clips;
};

} // namespace Keldor
