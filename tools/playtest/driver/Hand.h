#pragma once

#include "engine/async/Task.h"
#include "engine/math/RandomGenerator.h"

#include <string>

namespace Keldor::Playtest {

/// The one finger that all bots share.
struct Finger {
    explicit Finger(std::uint64_t seed) : errors(seed) {}

    RandomGenerator errors;
    Vector2 position;
    double lastPressTime = -1;
};

/// A bot's only way to act: the input queue, within a person's limits. It presses at most seven times a second, errs by
/// up to 50 ms and 20 pixels, and needs 250 ms to answer what it could not foresee. Times are real seconds. Its waits
/// end at the end of a frame, so a bot reads the scene as it is shown.
class Hand {
public:
    static constexpr float MinPressInterval = 1.0f / 7, TimeError = 0.05f, PixelError = 20, ReactionTime = 0.25f;

    /// While `isHeldBack` is true the hand makes no new press.
    Hand(Finger& finger, std::function<bool()> isHeldBack) : _finger(finger), _isHeldBack(std::move(isHeldBack)) {}
    Hand(const Hand&) = delete;
    ~Hand() { lift(); }

    /// Puts the finger down, after lifting it if need be. A point off the screen throws.
    Task<> Press(Vector2 point) { return PressIn(TimeError, point); }
    /// Aims the press at a moment that can be foreseen.
    Task<> PressIn(float seconds, Vector2 point);
    Task<> Release() { return ReleaseIn(TimeError); }
    Task<> ReleaseIn(float seconds);
    Task<> Tap(Vector2 point) { return TapIn(TimeError, point); }
    Task<> TapIn(float seconds, Vector2 point);

    /// In a straight line. The error of the press stays with the finger.
    Task<> MoveTo(Vector2 point, float seconds);
    Task<> MoveBy(Vector2 offset, float seconds) { return MoveTo(Position() - _error + offset, seconds); }
    /// Follows a point by eye, at no more than that many pixels a second, until `isDone`.
    Task<> Steer(std::function<Vector2()> target, std::function<bool()> isDone, float speed = 1200);
    Task<> Swipe(Vector2 from, Vector2 to, float seconds);

    /// Waits until a button of that name can be pressed and has come to rest, and taps it.
    Task<> TapButton(std::string name);

    Task<> Wait(float seconds);
    /// For what the bot saw coming, or does not answer at once.
    Task<> Until(std::function<bool()> condition);
    /// For what it could not foresee: until the condition holds, and then the reaction time.
    Task<> Notice(std::function<bool()> condition);

    bool IsDown() const { return _isDown; }
    Vector2 Position() const { return _finger.position; }

private:
    Task<> waitAbout(float seconds);
    void moveFinger(Vector2 point);
    void lift();

    Finger& _finger;
    std::function<bool()> _isHeldBack;
    Vector2 _error;
    bool _isDown = false;
};

} // namespace Keldor::Playtest
