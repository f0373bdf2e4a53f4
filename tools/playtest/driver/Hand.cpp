/*
 * Turns a bot's intentions into queued touch input with a person's delays and inaccuracy. The
 * actions are coroutines that wait on real time and for the end of frames, so a bot can look at
 * the scene again between one step and the next.
 */
#include "playtest/driver/Hand.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "playtest/driver/Sight.h"

#include <stdexcept>

namespace Keldor::Playtest {
namespace {

constexpr float TapSeconds = 0.05f;

WaitUntil nextPicture() {
    return NextFrame({}, Stage::EndOfFrame);
}

Vector2 keptOnScreen(Vector2 point) {
    return {Clamp(point.x, 0, Screen::Width), Clamp(point.y, 0, Screen::Height)};
}

} // namespace

Task<> Hand::PressIn(float seconds, Vector2 point) {
    if (!IsOnScreen(point))
        throw std::runtime_error(fmt::format("The bot cannot press off the screen. x={}, y={}", point.x, point.y));
    // A finger still down from an earlier press is lifted first, so that presses and releases
    // alternate in the queue.
    lift();
    co_await waitAbout(seconds);
    co_await Until([this] { return !_isHeldBack() && Time::RealNow() - _finger.lastPressTime >= MinPressInterval; });
    // Drawn once per press and added to later moves too, so a drag is shifted as a whole.
    _error = _finger.errors.InsideUnitSphere().XY() * PixelError;
    _finger.position = keptOnScreen(point + _error);
    _finger.lastPressTime = Time::RealNow();
    _isDown = true;
    Service<InputQueue>().Press(_finger.position);
    co_await nextPicture();
}

Task<> Hand::ReleaseIn(float seconds) {
    co_await waitAbout(seconds);
    lift();
    co_await nextPicture();
}

Task<> Hand::TapIn(float seconds, Vector2 point) {
    co_await PressIn(seconds, point);
    co_await Wait(TapSeconds);
    // Lifted directly, since ReleaseIn would add its own random error to the short hold.
    lift();
    co_await nextPicture();
}

Task<> Hand::MoveTo(Vector2 point, float seconds) {
    const Vector2 from = Position();
    float elapsed = 0;
    // Runs at least once, so a move of 0 seconds still gets there, in one step.
    do {
        elapsed += Time::RealDelta();
        moveFinger(Lerp(from, point + _error, seconds > 0 ? elapsed / seconds : 1));
        co_await nextPicture();
    } while (elapsed < seconds);
}

Task<> Hand::Steer(std::function<Vector2()> target, std::function<bool()> isDone, float speed) {
    while (!isDone()) {
        const Vector2 way = keptOnScreen(target() + _error) - Position();
        // At 1000 pixels a second and a frame of 0.02 s this goes at most 20 pixels, and not past
        // the target.
        moveFinger(Position() + way.Normalized() * Min(way.Length(), speed * Time::RealDelta()));
        co_await nextPicture();
    }
}

Task<> Hand::Swipe(Vector2 from, Vector2 to, float seconds) {
    co_await Press(from);
    co_await MoveTo(to, seconds);
    co_await Release();
}

Task<> Hand::TapButton(std::string name) {
    for (;;) {
        co_await Until([&] { return CanPress(name); });
        const Vector2 seen = MiddleOf(*FindButton(name));
        co_await Wait(ReactionTime);
        // The button may have gone or moved during the reaction time; then the search starts over
        // instead of tapping the old spot.
        if (CanPress(name) && Distance(MiddleOf(*FindButton(name)), seen) < PixelError)
            co_return co_await Tap(seen);
    }
}

Task<> Hand::Wait(float seconds) {
    // The frame nearest to the moment, so that the frame rate adds no bias to the error.
    const double end = Time::RealNow() + seconds;
    co_await Until([end] { return Time::RealNow() + Time::RealDelta() / 2 >= end; });
}

Task<> Hand::Until(std::function<bool()> condition) {
    // A condition that already holds costs no frame.
    if (!condition())
        co_await WaitUntil(condition, {}, Stage::EndOfFrame);
}

Task<> Hand::Notice(std::function<bool()> condition) {
    co_await Until(std::move(condition));
    co_await Wait(ReactionTime);
}

Task<> Hand::waitAbout(float seconds) {
    // What is queued now is seen in the next frame.
    return Wait(seconds + _finger.errors.Range(-TimeError, TimeError) - Time::RealDelta());
}

void Hand::moveFinger(Vector2 point) {
    _finger.position = keptOnScreen(point);
    Service<InputQueue>().Move(_finger.position);
}

void Hand::lift() {
    // Does nothing when the finger is up, so callers need not check.
    if (std::exchange(_isDown, false))
        Service<InputQueue>().Release();
}

} // namespace Keldor::Playtest
