/*
 * Builds tweens for transforms, bodies, widgets and cameras on two primitives. Property takes a
 * getter and a setter for a plain value, while Custom takes a function that reads the start when
 * it is called and returns the step that applies a progress. The helpers work on a Field, so that
 * one body serves world and local values alike. The callbacks hold the target by reference, so it
 * has to outlive their last call.
 */
#include "engine/tween/Tween.h"

#include "engine/camera/Camera.h"
#include "engine/math/Path.h"
#include "engine/physics/RigidBody.h"
#include "engine/widgets/Widget.h"

namespace Keldor {
namespace {

/// One of a transform's values, in its local or its world form.
template <class T>
struct Field {
    T (Transform::*get)() const;
    void (Transform::*set)(T);
};

constexpr Field<Vector3> WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Field<Vector3> LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Field<Vector3> LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Field<Quaternion> WorldRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Field<Quaternion> LocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

// Snapping rounds only what is written to the target, so 2.6 is set as 3 while the value passed in
// stays as it was.
Tween change(Transform& target, Field<Vector3> field, Vector3 to, float duration, bool isSnapping = false) {
    return Tween::Property(
        target, to, duration, [&target, field] { return (target.*field.get)(); },
        [&target, field, isSnapping](Vector3 v) {
            (target.*field.set)(isSnapping ? Vector3{Round(v.x), Round(v.y), Round(v.z)} : v);
        });
}

Tween changeAxis(Transform& target, Field<Vector3> field, int axis, float to, float duration) {
    return Tween::Property(
        target, to, duration, [&target, field, axis] { return (target.*field.get)()[axis]; },
        [&target, field, axis](float value) {
            // The whole vector is read anew on each step, so that tweens on different axes of one
            // field can run together without undoing each other.
            Vector3 whole = (target.*field.get)();
            whole[axis] = value;
            (target.*field.set)(whole);
        });
}

Tween turn(Transform& target, Field<Quaternion> field, Quaternion to, float duration) {
    return Tween::Custom(target, duration, [&target, field, to](bool isRelative) -> Tween::Apply {
        // A relative turn is added to the rotation found at this moment, not to the one the target
        // had when the tween was built.
        const Quaternion from = (target.*field.get)(), end = isRelative ? from * to : to;
        // Unclamped, so a progress above 1 turns past the end instead of stopping there.
        return [=, &target](float progress) { (target.*field.set)(SlerpUnclamped(from, end, progress)); };
    });
}

/// Every rotation has two sets of Euler angles; this is the turn to the nearer one.
Vector3 shortestTurn(Vector3 from, Vector3 to) {
    const auto turnTo = [from](Vector3 angles) {
        return Vector3{DeltaAngle(from.x, angles.x), DeltaAngle(from.y, angles.y), DeltaAngle(from.z, angles.z)};
    };
    // The second set for x, y, z is 180 - x, y + 180, z + 180. From (80, 180, 180) to (100, 0, 0)
    // the direct way needs half turns on y and z, but the flipped set is (80, 180, 180) itself, so
    // nothing turns.
    const Vector3 direct = turnTo(to), flipped = turnTo({180 - to.x, to.y + 180, to.z + 180});
    return flipped.LengthSquared() < direct.LengthSquared() ? flipped : direct;
}

// Moves the angles instead of blending two quaternions, so a relative turn can exceed a full
// circle: (0, 720, 0) goes round twice. An absolute one takes the nearer way.
Tween turn(Transform& target, Field<Quaternion> field, Vector3 angles, float duration) {
    return Tween::Custom(target, duration, [&target, field, angles](bool isRelative) -> Tween::Apply {
        const Vector3 from = (target.*field.get)().EulerAngles();
        const Vector3 by = isRelative ? angles : shortestTurn(from, angles);
        return [=, &target](float progress) { (target.*field.set)(Quaternion::Euler(from + by * progress)); };
    });
}

/// How far a punch is out, from -1 to 1. Each swing is weaker and lasts longer than the one before.
float punchAt(float progress, int swings, float elasticity) {
    const auto reach = [=](int swing) {
        // Swings are numbered by where they end. The first starts at rest and the last ends there,
        // which brings the value back to exactly 0.
        if (swing == 0 || swing == swings)
            return 0.0f;
        const float strength = 1 - (swing - 1.0f) / swings;
        // Odd swings go out and even ones go back past rest. With an elasticity of 0 the even ones
        // stop at rest.
        return swing % 2 == 1 ? strength : -strength * elasticity;
    };
    // Swing n lasts n units, so 3 swings last 1 + 2 + 3 = 6. At progress 0.5 the time is 3; taking
    // off the first swing leaves 2 of the second's 2 units, its far end, at -2/3 of the
    // elasticity.
    float time = progress * swings * (swings + 1) / 2;
    int swing = 1;
    for (; swing < swings && time > swing; ++swing)
        time -= swing;
    return Lerp(reach(swing - 1), reach(swing), Eased(Ease::OutQuad, time / swing));
}

Path pathFrom(Vector3 start, std::vector<Vector3> points, PathKind kind) {
    if (kind == PathKind::CubicBezier)
        return Path::CubicBezier(start, points);
    constexpr float SamePlace = 1e-3f;
    // A Catmull-Rom path runs through its points, so the start is put in front unless the first
    // point already lies there, which would make a stretch without length. The test for empty
    // comes first because front() needs an element.
    if (points.empty() || Distance(points.front(), start) > SamePlace)
        points.insert(points.begin(), start);
    return Path::CatmullRom(points);
}

} // namespace

Tween Tween::Move(Transform& target, Vector3 to, float duration, bool isSnapping) {
    return change(target, WorldPosition, to, duration, isSnapping);
}
// Goes through MovePosition, so that the body carries out the move and no transform is written
// here.
Tween Tween::Move(RigidBody& target, Vector3 to, float duration) {
    return Property(
        target, to, duration, [&target] { return target.Position(); },
        [&target](Vector3 position) { target.MovePosition(position); });
}
Tween Tween::MoveY(Transform& target, float to, float duration) {
    return changeAxis(target, WorldPosition, 1, to, duration);
}
Tween Tween::LocalMove(Transform& target, Vector3 to, float duration) {
    return change(target, LocalPosition, to, duration);
}
Tween Tween::LocalMoveX(Transform& target, float to, float duration) {
    return changeAxis(target, LocalPosition, 0, to, duration);
}
Tween Tween::LocalMoveY(Transform& target, float to, float duration) {
    return changeAxis(target, LocalPosition, 1, to, duration);
}
Tween Tween::LocalMoveZ(Transform& target, float to, float duration) {
    return changeAxis(target, LocalPosition, 2, to, duration);
}

Tween Tween::MoveAlong(Transform& target, std::vector<Vector3> points, float duration, PathKind kind) {
    return Custom(target, duration, [&target, points = std::move(points), kind](bool isRelative) -> Apply {
        // Relative points are offsets from where the target stands now. With the target at (5, 0,
        // 0), the point (1, 0, 0) lies at (6, 0, 0) in the world if relative, and at (1, 0, 0) if
        // not.
        const Vector3 origin = isRelative ? target.Position() : Vector3::Zero;
        return [&target, origin, path = pathFrom(target.Position() - origin, points, kind)](float progress) {
            target.SetPosition(origin + path.PointAt(progress));
        };
    });
}

Tween Tween::Rotate(Transform& target, Quaternion to, float duration) {
    return turn(target, WorldRotation, to, duration);
}
Tween Tween::LocalRotate(Transform& target, Quaternion to, float duration) {
    return turn(target, LocalRotation, to, duration);
}
Tween Tween::Rotate(Transform& target, Vector3 angles, float duration) {
    return turn(target, WorldRotation, angles, duration);
}
Tween Tween::LocalRotate(Transform& target, Vector3 angles, float duration) {
    return turn(target, LocalRotation, angles, duration);
}

Tween Tween::Scale(Transform& target, Vector3 to, float duration) {
    return change(target, LocalScale, to, duration);
}
Tween Tween::Scale(Transform& target, float to, float duration) {
    return Scale(target, Vector3::All(to), duration);
}

Tween Tween::PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    // At least 2, since a single swing would begin and end at rest and show nothing. A vibrato of
    // 10 over 0.35 seconds gives 3.
    const int swings = Max(static_cast<int>(vibrato * duration), 2);
    const auto begin = [=, &target](bool) -> Apply {
        // The scale at this moment is what the punch swings around and ends on, so the target
        // should stand at its proper scale when it begins.
        return [=, &target, rest = target.LocalScale()](float progress) {
            target.SetLocalScale(rest + punch * punchAt(progress, swings, Clamp01(elasticity)));
        };
    };
    // punchAt already shapes the time within each swing, and another ease on top would distort
    // their lengths.
    return Custom(target, duration, begin).SetEase(Ease::Linear);
}

Tween Tween::Fade(Widget& target, float alpha, float duration) {
    return Property(
        target, alpha, duration, [&target] { return target.Alpha(); },
        [&target](float value) { target.SetAlpha(value); });
}

Tween Tween::FieldOfView(Camera& target, float degrees, float duration) {
    return Property(
        target, degrees, duration, [&target] { return target.FieldOfView(); },
        [&target](float value) { target.SetFieldOfView(value); });
}

} // namespace Keldor
