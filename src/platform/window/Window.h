#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Keldor {

class InputQueue;
class Renderer;

/// The game's window, with a current OpenGL ES 3 context. Keep it longer than any Renderer.
class Window {
public:
    struct Definition {
        std::string title;
        /// In the desktop's points. Without it, the window fits the desktop's height.
        std::optional<Vector2> size;
        bool isFullscreen = false;
    };

    /// Throws, with a line for the player, when there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(const Definition& definition);
    /// Only a context, for drawing offscreen. It needs no display.
    static std::unique_ptr<Window> OpenHidden();
    /// In a message box, if there is a display to show one on.
    static void ShowError(const std::string& title, const std::string& message);

    Window(const Window&) = delete;
    ~Window();

    /// Feeds the input, steps the game at its frame rate and shows it, until the window is closed.
    void Run(Renderer& renderer, const std::function<void(float realSeconds)>& step);
    /// Hands the waiting mouse, touch and key events to the queue.
    void PollEvents(InputQueue& input);

private:
    Window();
    void create(const std::string& title, Vector2 size, std::uint32_t flags);
    Vector2 pixelSize() const;
    Vector2 mousePlace(int x, int y) const;
    void press(InputQueue& input, std::int64_t pointer, Vector2 place);
    void move(InputQueue& input, std::int64_t pointer, Vector2 place);
    void release(InputQueue& input, std::optional<std::int64_t> pointer);
    void handle(const SDL_Event& event, InputQueue& input);
    void show(Renderer& renderer, int verticalSync);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    /// The finger, or the mouse, that is down.
    std::optional<std::int64_t> _primaryPointer;
    std::optional<int> _verticalSync;
    /// Drawn in the last frame, and shown at the start of the next one, so that it is painted while the game steps.
    bool _hasPictureToShow = false;
    bool _isClosed = false;
};

} // namespace Keldor
