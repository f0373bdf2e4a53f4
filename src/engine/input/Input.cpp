/*
 * Turns queued pointer and key events into one state per frame. Sample takes events up to the
 * first press or release, updates the true pointer and then derives the game's view of it, which
 * the Input functions read.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <utility>

namespace Keldor {

void InputQueue::Sample() {
    _keys = std::exchange(_pendingKeys, {});
    // Uses isHeld as the last frame left it, so a swallow outlasts its subscription through the
    // frame of the release and ends in the next.
    _isSwallowed = *_swallowers > 0 || (_isSwallowed && _pointer.isHeld);
    _isTouchIgnored = _isTouchIgnored && _pointer.isHeld;

    const Vector2 before = _pointer.position;
    _pointer.isPressed = _pointer.isReleased = false;
    auto event = _events.begin();
    for (; event != _events.end() && !_pointer.isPressed && !_pointer.isReleased; ++event) {
        if (event->kind != Kind::Release)
            _pointer.position = event->position;
        _pointer.isPressed = event->kind == Kind::Press && !_pointer.isHeld;
        _pointer.isReleased = event->kind == Kind::Release && _pointer.isHeld;
    }
    _events.erase(_events.begin(), event);
    _pointer.isHeld = (_pointer.isHeld || _pointer.isPressed) && !_pointer.isReleased;
    // The jump to where a new touch lands is not a drag, so a press has no delta.
    _pointer.delta = _pointer.isPressed ? Vector2{} : _pointer.position - before;

    // When hidden in mid-touch, the game gets one release, because its last state was held, and
    // then nothing.
    _gamePointer = _isSwallowed || _isTouchIgnored
                       ? PointerState{.position = _gamePointer.position, .isReleased = _gamePointer.isHeld}
                       : _pointer;
}

Subscription InputQueue::Swallow() {
    ++*_swallowers;
    // Sharing the count lets the subscription outlive the queue.
    return Subscription([swallowers = _swallowers] { --*swallowers; });
}

void InputQueue::IgnoreTouchInProgress() {
    // A touch that begins in this very frame begins with what is new.
    if (_pointer.isPressed)
        return;
    _isTouchIgnored = _pointer.isHeld;
    // With isHeld cleared, the next Sample gives the game no release for this touch.
    _gamePointer = {.position = _gamePointer.position};
}

bool InputQueue::IsKeyPressed(std::string_view name) const {
    return std::ranges::find(_keys, name) != _keys.end();
}

namespace Input {

bool IsPressed() {
    return Service<InputQueue>().GamePointer().isPressed;
}
bool IsHeld() {
    return Service<InputQueue>().GamePointer().isHeld;
}
bool IsReleased() {
    return Service<InputQueue>().GamePointer().isReleased;
}
Vector2 Position() {
    return Service<InputQueue>().GamePointer().position;
}
bool IsKeyPressed(std::string_view name) {
    return Service<InputQueue>().IsKeyPressed(name);
}

} // namespace Input
} // namespace Keldor
