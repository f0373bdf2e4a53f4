#pragma once

#include "engine/math/Path.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

/// An authored smooth path that moves with its object. It is valid from the moment it is added.
class Spline : public Component {
public:
    struct Definition {
        std::vector<Vector3> points; ///< In the object's space; at least one.
        bool isClosed = false;
    };

    explicit Spline(const Definition& definition);

    bool IsClosed() const { return _isClosed; }
    /// In world units, under an even scale.
    float Length() const;
    /// In world space, at a fraction of the length.
    Vector3 PointAt(float fraction) const;
    /// Looks along the path, upright.
    Quaternion RotationAt(float fraction) const;

private:
    Path _path;
    bool _isClosed;
};

/// Carries its object along a spline, facing the way it goes, and starts over at the end. Disabled, it lets go.
class SplineFollower : public Component {
public:
    enum class Direction { Forward, Backward };

    struct Definition {
        Ref<Spline> spline;
        float speed = 1;         ///< Units a second.
        float startPosition = 0; ///< A fraction of the length.
        Direction direction = Direction::Forward;
        Vector2 offset; ///< To the right of the path and above it, whichever way the follower goes.
    };

    explicit SplineFollower(Definition definition) : _definition(definition), _position(definition.startPosition) {}

    Ref<Spline> GetSpline() const { return _definition.spline; }
    void SetSpline(Ref<Spline> spline) { _definition.spline = spline; }
    float Speed() const { return _definition.speed; }
    void SetSpeed(float speed) { _definition.speed = speed; }
    Direction GetDirection() const { return _definition.direction; }
    void SetDirection(Direction direction) { _definition.direction = direction; }
    Vector2 Offset() const { return _definition.offset; }
    void SetOffset(Vector2 offset) { _definition.offset = offset; }
    /// A fraction of the length.
    float Position() const { return _position; }
    void SetStartPosition(float fraction) { _position = fraction; }

    void OnEnable() override { place(); }
    void OnUpdate() override;

private:
    void place() const;

    Definition _definition;
    float _position;
};

} // namespace Keldor
