#pragma once

#include "engine/async/Cancellation.h"
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace Keldor {

/// The portrait screen that the game sees, in pixels from the bottom left, whatever the window's size.
namespace Screen {
inline constexpr float Width = 1080, Height = 1920;
inline constexpr Vector2 Size{Width, Height}, Center = Size / 2;
} // namespace Screen

/// The primary pointer in one frame.
struct PointerState {
    Vector2 position;
    Vector2 delta;
    bool isPressed = false;  ///< It went down in this frame.
    bool isHeld = false;     ///< It is down, also in the frame of the press.
    bool isReleased = false; ///< It went up in this frame.
};

/// What the window, or a bot, feeds. Each frame takes at most one press or release from it, so that a tap shorter than
/// a frame still gives a press frame and then a release frame.
class InputQueue {
public:
    void Press(Vector2 position) { _events.push_back({Kind::Press, position}); }
    void Move(Vector2 position) { _events.push_back({Kind::Move, position}); }
    void Release() { _events.push_back({Kind::Release}); }
    /// By the key's name, such as "Space" or "A".
    void PressKey(std::string name) { _pendingKeys.push_back(std::move(name)); }

    void Sample();
    /// The pointer as it is, swallowed or not: for the widgets.
    const PointerState& Pointer() const { return _pointer; }
    /// Hides the pointer from Input while the result is kept, and then to the end of the touch in progress.
    Subscription Swallow();
    /// Hides the touch in progress from Input to its end, its release too, as though it had never reached the game:
    /// for a new stretch of play, which acts only on touches that begin in it, this frame's among them. Widgets and
    /// triggers still follow the touches that began on them.
    void IgnoreTouchInProgress();
    bool IsSwallowed() const { return _isSwallowed; }
    /// The pointer as the game sees it.
    const PointerState& GamePointer() const { return _gamePointer; }
    bool IsKeyPressed(std::string_view name) const;

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        Vector2 position;
    };

    std::vector<Event> _events;
    std::vector<std::string> _pendingKeys, _keys;
    PointerState _pointer, _gamePointer;
    std::shared_ptr<int> _swallowers = std::make_shared<int>(0);
    bool _isSwallowed = false, _isTouchIgnored = false;
};

/// The primary pointer in this frame. Presses on widgets count too.
namespace Input {

/// It went down in this frame.
bool IsPressed();
bool IsHeld();
/// It went up in this frame.
bool IsReleased();
Vector2 Position();
bool IsKeyPressed(std::string_view name);

} // namespace Input
} // namespace Keldor
