/*
 * Opens an SDL window with an OpenGL ES 3 context and runs the game in it. Each turn of Run()
 * polls events into the input queue, asks the pacer how many steps are due, takes them, and then
 * draws one picture or sleeps. Mouse and fingers share one primary pointer, so the game sees a
 * single press at a time. The window also installs the maker of shared contexts, which borrows its
 * handles and is therefore removed before they are destroyed.
 */
#include "platform/window/Window.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SharedContext.h"
#include "platform/window/Display.h"

#include <SDL.h>
#include <stdexcept>
#include <utility>

namespace Keldor {
namespace {

/// No finger has this number.
constexpr std::int64_t Mouse = INT64_MIN;
constexpr float PartOfDesktopHeight = 0.9f;
constexpr Vector2 HiddenSize{16, 16};

bool hasVariable(const char* name) {
    const char* value = SDL_getenv(name);
    // A variable that is set but empty counts as missing.
    return value && *value;
}

bool isOnDesktop() {
    return hasVariable("DISPLAY") || hasVariable("WAYLAND_DISPLAY");
}

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
void chooseVisibleDriver() {
    // The default priority lets a driver chosen through SDL_VIDEODRIVER win over this list. X11 is
    // tried first even where Wayland is present.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasVariable("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
}

Vector2 sizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return Screen::Size / 2;
    // On a desktop with 1000 usable units of height the window is at most 900 high. The cap of 1
    // keeps it from growing beyond the game's own screen.
    return Screen::Size * Min(desktop.h * PartOfDesktopHeight / Screen::Height, 1);
}

/// Made current without a surface where it can be, as two threads cannot draw to one surface at once; else with the
/// window's, which that kind of context allows.
class WindowSharedContext final : public SharedContext {
public:
    // Takes over the context, which it deletes, but only borrows the window. A null display
    // selects the path through the window's surface in both methods below.
    WindowSharedContext(SDL_Window* window, SDL_GLContext context)
        : _window(window), _context(context), _display(DisplayWithoutSurfaces()) {}
    ~WindowSharedContext() override { SDL_GL_DeleteContext(_context); }

    bool MakeCurrent() override {
        return _display ? MakeCurrentWithoutSurface(_display, _context) : SDL_GL_MakeCurrent(_window, _context) == 0;
    }
    void Release() override {
        _display ? MakeCurrentWithoutSurface(_display, nullptr) : SDL_GL_MakeCurrent(_window, nullptr);
    }

private:
    SDL_Window* _window;
    SDL_GLContext _context;
    void* _display;
};

double secondsNow() {
    // A double, because a float that has reached 86,400 seconds, one day, can only tell times
    // about 8 ms apart, half a frame at 60 a second.
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

} // namespace

std::unique_ptr<Window> Window::Open(const Definition& definition) {
    chooseVisibleDriver();
    // Otherwise SDL would also report a touch as a mouse event, and one finger would arrive as two
    // pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    std::unique_ptr<Window> window(new Window());
    window->create(definition.title, definition.size.value_or(sizeForDesktop()),
                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (definition.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    return window;
}

std::unique_ptr<Window> Window::OpenHidden() {
    // Override priority beats even the environment variable, so this window stays off the desktop
    // whatever the user has set.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events, which have an
    // effect only while events are polled.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Window> window(new Window());
    window->create("", HiddenSize, SDL_WINDOW_HIDDEN);
    return window;
}

void Window::ShowError(const std::string& title, const std::string& message) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    // The box blocks until someone closes it, so it is left out where there is no desktop or the
    // run is meant to be unseen.
    if (isOnDesktop() && !(driver && std::string_view(driver) == "offscreen"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

Window::Window() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("There is no display to open the window on: ") + SDL_GetError());
}

Window::~Window() {
    // The maker holds the raw window and context, so it goes before they do. This destructor also
    // runs when create() throws, which is why either handle may still be null.
    SharedContext::SetMaker({});
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::create(const std::string& title, Vector2 size, std::uint32_t flags) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    // The new context shares with whichever one is current, so the maker has to be called where
    // the window's own context is current. The sharing attribute is reset at once, so that it does
    // not affect contexts created later.
    SharedContext::SetMaker([window = _window, context = _context]() -> std::unique_ptr<SharedContext> {
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        SDL_GLContext shared = SDL_GL_CreateContext(window);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        // Making one makes it current.
        SDL_GL_MakeCurrent(window, context);
        return shared ? std::make_unique<WindowSharedContext>(window, shared) : nullptr;
    });
    // The driver stays loaded until the program ends: each unloading leaks, and each loading takes long.
    [[maybe_unused]] static const bool isDriverKept =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

void Window::Run(Renderer& renderer, const std::function<void(float)>& step) {
    FramePacer pacer;
    for (double before = secondsNow(); !_isClosed;) {
        // Copied on every turn, so a changed setting takes effect on the next one.
        const DisplaySettings settings = Service<DisplaySettings>();
        // Polled before the steps, so that they already see the newest input. A quit event still
        // lets this turn finish.
        PollEvents(Service<InputQueue>());
        const double now = secondsNow();
        const FramePacer::Steps steps = pacer.Advance(now - before, settings.targetFrameRate);
        before = now;

        // Several steps may be due, but they share one picture.
        for (int i = 0; i < steps.count; ++i)
            step(steps.seconds);
        if (steps.count > 0)
            show(renderer, settings.verticalSync);
        else
            SDL_Delay(Max(pacer.SecondsToWait(settings.targetFrameRate) * 1000, 1));
    }
}

void Window::PollEvents(InputQueue& input) {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event, input);
}

void Window::handle(const SDL_Event& event, InputQueue& input) {
    switch (event.type) {
    case SDL_QUIT: _isClosed = true; break;
    case SDL_WINDOWEVENT:
        // The release may happen where this window cannot see it. Without this the pointer would
        // stay held, and every later press would be ignored.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            release(input, _primaryPointer);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            press(input, Mouse, mousePlace(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: move(input, Mouse, mousePlace(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            release(input, Mouse);
        break;
    case SDL_FINGERDOWN: press(input, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_FINGERMOTION: move(input, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_FINGERUP: release(input, event.tfinger.fingerId); break;
    case SDL_KEYDOWN:
        // A key that is held down counts once.
        if (!event.key.repeat)
            input.PressKey(SDL_GetKeyName(event.key.keysym.sym));
        break;
    }
}

void Window::press(InputQueue& input, std::int64_t pointer, Vector2 place) {
    // A second finger is ignored until the first is lifted, and its moves and release are dropped
    // as well.
    if (_primaryPointer)
        return;
    _primaryPointer = pointer;
    input.Press(WindowToScreen(place, pixelSize()));
}

void Window::move(InputQueue& input, std::int64_t pointer, Vector2 place) {
    // With nothing pressed the optional is empty and equals no pointer, so a hovering mouse sends
    // nothing.
    if (pointer == _primaryPointer)
        input.Move(WindowToScreen(place, pixelSize()));
}

void Window::release(InputQueue& input, std::optional<std::int64_t> pointer) {
    if (!_primaryPointer || pointer != _primaryPointer)
        return;
    _primaryPointer.reset();
    input.Release();
}

Vector2 Window::pixelSize() const {
    int width, height;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return Vector2(width, height);
}

Vector2 Window::mousePlace(int x, int y) const {
    int width, height;
    SDL_GetWindowSize(_window, &width, &height);
    // Mouse events come in window units, which differ from pixels on a high-density display, so
    // they are divided by the window's size and not the drawable's. The half aims at the middle of
    // a unit: in a width of 100, x = 0 gives 0.005 and x = 99 gives 0.995.
    return {(x + 0.5f) / Max(width, 1), (y + 0.5f) / Max(height, 1)};
}

void Window::show(Renderer& renderer, int verticalSync) {
    if (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
        return;
    // Swaps in the picture drawn by the previous call, not this one. Each picture appears one call
    // late, which leaves the graphics card the time between to finish it.
    if (std::exchange(_hasPictureToShow, false))
        SDL_GL_SwapWindow(_window);
    // The interval is set only when the setting differs from the one last applied.
    if (_verticalSync != verticalSync)
        SDL_GL_SetSwapInterval(verticalSync);
    _verticalSync = verticalSync;
    renderer.Present(Letterbox(pixelSize()));
    _hasPictureToShow = true;
}

} // namespace Keldor
