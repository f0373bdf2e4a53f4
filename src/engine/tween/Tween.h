#pragma once

#include "engine/math/Ease.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Keldor {

class Camera;
class RigidBody;
class Transform;
class Widget;

namespace Detail {
struct TweenState;
}

enum class LoopMode { Restart, Yoyo };
enum class PathKind { CatmullRom, CubicBezier };

/// A weak handle to a change over seconds of scaled time. A tween runs from when it is made, also on an inactive
/// object, reads its start value at its first step, and is killed with its target or owner. On a tween that has
/// ended, and on the default handle, every operation does nothing.
class Tween {
public:
    /// For SetLoops.
    static constexpr int Endless = -1;
    /// Shows the eased progress: 0 at the start, 1 at the end.
    using Apply = std::function<void(float progress)>;
    /// Reads the start value when the tween starts.
    using Begin = std::function<Apply(bool isRelative)>;

    Tween() = default;

    /// With snapping, the position is rounded to whole units.
    static Tween Move(Transform& target, Vector3 to, float duration, bool isSnapping = false);
    /// Through physics, so that the body pushes what is in its way.
    static Tween Move(RigidBody& target, Vector3 to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalMoveZ(Transform& target, float to, float duration);
    /// From where the target is through `points`, in world space, evenly by length. See Path for the two kinds.
    static Tween MoveAlong(Transform& target, std::vector<Vector3> points, float duration, PathKind kind);

    static Tween Rotate(Transform& target, Quaternion to, float duration);
    static Tween LocalRotate(Transform& target, Quaternion to, float duration);
    /// Each Euler angle goes the shortest way; a relative one turns by all that is asked, whole turns included.
    static Tween Rotate(Transform& target, Vector3 angles, float duration);
    static Tween LocalRotate(Transform& target, Vector3 angles, float duration);

    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    /// Adds `punch` to the scale and comes back, in `vibrato` swings a second and at least two. `elasticity`, from 0 to
    /// 1, is how far the swings in between go to the other side.
    static Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 1, float elasticity = 1);

    static Tween FieldOfView(Camera& target, float degrees, float duration);
    /// Changes the alpha of the widget together with all under it; its colour is left alone.
    static Tween Fade(Widget& target, float alpha, float duration);

    static Tween Float(const Owner& owner, float from, float to, float duration, std::function<void(float)> set);
    /// Rounds to the nearest whole number.
    static Tween Int(const Owner& owner, int from, int to, float duration, std::function<void(int)> set);
    /// Any other change. The functions run only while `target` exists, so they may hold it by reference.
    static Tween Custom(const Object& target, float duration, Begin begin);
    /// Changes what `get` reads and `set` writes, as Custom does: a float or a vector.
    template <class T, class Get, class Set>
    static Tween Property(const Object& target, T to, float duration, Get get, Set set) {
        return Custom(target, duration, [=](bool isRelative) -> Apply {
            const T from = get(), end = isRelative ? from + to : to;
            return [=](float progress) { set(progress == 1 ? end : LerpUnclamped(from, end, progress)); };
        });
    }

    /// Kills every tween of that target, those inside sequences too. The target of a move is the transform itself.
    static void KillAll(const Object& target);

    /// Ease::OutQuad unless set; sequences and punches are linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    /// How often it plays in all, or Endless. Each way of a yoyo counts as one.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// It is also killed with `owner`.
    Tween LinkTo(const Owner& owner) const;
    /// Replaces the callback set before. A killed tween never calls it.
    Tween OnComplete(std::function<void()> callback) const;

    /// Neither completed nor killed; a paused one is active.
    bool IsActive() const;
    /// Played to its end. One inside a sequence is active still, and plays again in the sequence's next loop.
    bool IsComplete() const;
    void Pause() const;
    void Resume() const;
    /// Stops it where it is.
    void Kill() const;

private:
    friend class Sequence;
    static Tween start(const Owner& owner, float duration, Begin begin);

    std::weak_ptr<Detail::TweenState> _state;
};

/// Tweens on one time line. Give each its settings before adding it: from then on the sequence plays it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    /// After all that is there.
    Sequence Then(const Tween& tween) const;
    /// Starting together with the one added last.
    Sequence With(const Tween& tween) const;
    Sequence At(float seconds, const Tween& tween) const;
    Sequence ThenWait(float seconds) const;
    Sequence ThenCall(std::function<void()> callback) const;
};

} // namespace Keldor
