#pragma once

#include "engine/math/Ease.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Keldor {

class SceneObject;

template <class T>
struct Keyframe {
    float time = 0; ///< Seconds.
    T value{};
    Ease ease = Ease::InOutSine; ///< How the track arrives at this key.
};
using VectorKeys = std::vector<Keyframe<Vector3>>;
using FloatKeys = std::vector<Keyframe<float>>;

/// Writes an animated number to an object: a widget's alpha, a light's range. A lambda without captures will do.
using FloatSetter = void (*)(SceneObject& object, float value);

/// One property of one object over time. Its keys rise in time, and it holds its end values outside them.
///
/// The target is the name of a descendant of the animated object; the empty name is that object itself. Poses are
/// local. Rotations are Euler degrees and run angle by angle, so a track from 0 to 720 spins twice.
struct Track {
    enum class Property { Position, Rotation, Scale, Active, Float };

    static Track Position(std::string target, VectorKeys keys);
    static Track Rotation(std::string target, VectorKeys keys);
    static Track Scale(std::string target, VectorKeys keys);
    /// The same three, on top of the target's rest pose.
    static Track Offset(std::string target, VectorKeys keys);
    static Track Turn(std::string target, VectorKeys keys);
    static Track Stretch(std::string target, VectorKeys keys);
    /// Switches at each key.
    static Track Active(std::string target, const std::vector<Keyframe<bool>>& keys);
    static Track Float(std::string target, FloatSetter setter, const FloatKeys& keys);

    /// Flags and numbers are in x.
    Vector3 Sample(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// Writes a value of this track's kind to `object`.
    void Write(SceneObject& object, Vector3 value) const;

    std::string target;
    Property property = Property::Position;
    VectorKeys keys;
    bool isRelative = false;
    FloatSetter setter = nullptr;
};

/// A named moment of a clip.
struct ClipEvent {
    float time = 0;
    std::string name;
    int number = 0;
    std::string text;
};

/// A motion that any object with the right descendants can play. Make it once and share it.
struct Clip {
    std::vector<Track> tracks;
    std::vector<ClipEvent> events; ///< In rising time.
    bool isLooping = false;
    float duration = 0; ///< Seconds. MakeClip lengthens it to the last key or event.
};
using ClipPtr = std::shared_ptr<const Clip>;

ClipPtr MakeClip(Clip clip);

} // namespace Keldor
