/*
 * Runs the game from the command line. The arguments become Options, which play uses to build the
 * Game, then the window and the renderer, and then to start either the whole game or a single
 * level. The window's loop drives Game::Step. Failures travel as exceptions to main, which prints
 * them and returns 1.
 */
#include "app/Game.h"
#include "engine/core/Build.h"
#include "engine/render/Renderer.h"
#include "platform/DesktopDevices.h"
#include "platform/window/Window.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>

namespace Keldor {
namespace {

constexpr const char* Title = "Keldor";
constexpr int SmallestSide = 64, LargestSide = 8192;

struct Options {
    std::string dataFolder, assetsFolder, level;
    Window::Definition window{.title = Title};
};

/// 0 unless the whole text is a side that a window can have.
int parseSide(std::string_view text) {
    // An overflowing number leaves side at 0, and so does empty text, although for the latter the
    // end pointer matches. Text such as 540px stops short of the end.
    int side = 0;
    const bool isWhole = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return isWhole && side >= SmallestSide && side <= LargestSide ? side : 0;
}

Vector2 parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = parseSide(text.substr(0, cross));
    // Without an x the whole text counts as the width, so the height is set to 0 to refuse it. In
    // 540x960x2 the height part is 960x2, which is refused as well.
    const int height = cross == text.npos ? 0 : parseSide(text.substr(cross + 1));
    if (width == 0 || height == 0)
        throw std::runtime_error("--size takes WxH, such as 540x960, each from " + std::to_string(SmallestSide) +
                                 " to " + std::to_string(LargestSide) + ".");
    return Vector2(width, height);
}

/// Nothing when the arguments only asked for the help or the version, which has then been printed.
std::optional<Options> parseArguments(int count, char** arguments) {
    Options options;
    CLI::App parser("Keldor: a castaway's days on a sunny island.", "keldor");
    parser.set_version_flag("--version", std::string(Title) + " " + std::string(Build::Version()));
    parser.add_option("--data-dir", options.dataFolder, "Where saves are kept")->type_name("DIR");
    parser.add_option("--assets", options.assetsFolder, "Another assets folder")->type_name("DIR");
    const auto setSize = [&](const std::string& text) { options.window.size = parseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    parser.add_flag("--fullscreen", options.window.isFullscreen, "Fill the display");
    if (Build::IsDebug())
        parser.add_option("--level", options.level, "Play only that level asset")->type_name("NAME");

    try {
        // The options are bound by reference, so this call fills them in.
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so it has to be caught first; exit prints the requested
        // help or version.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see keldor --help)");
    }
    return options;
}

// Seconds since 1970, with fractions.
double utcNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void play(const Options& options) {
    Runtime::Definition runtime = Game::FoldersOfProgram();
    if (!options.assetsFolder.empty())
        runtime.assetsFolder = options.assetsFolder;
    runtime.seed = std::random_device()();
    runtime.utcClock = utcNow;
    runtime.isDeterministic = false;
    Game game({.runtime = runtime,
               .dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder,
               .isInteractive = true});

    // The Game comes first, so a missing assets folder is reported before a window opens.
    const auto window = Window::Open(options.window);
    Renderer renderer;
    if (options.level.empty()) {
        game.Start();
    } else {
        renderer.RehearseAll();
        game.StartLevel(options.level);
    }
    window->Run(renderer, [&](float realSeconds) { game.Step(realSeconds); });
}

} // namespace
} // namespace Keldor

int main(int count, char** arguments) {
    using namespace Keldor;
    // Stays empty until parsing has succeeded, which tells the handler below whether a box is
    // wanted.
    std::optional<Options> options;
    try {
        options = parseArguments(count, arguments);
        if (options)
            play(*options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "keldor: %s\n", error.what());
        // Whoever typed a wrong argument has a terminal, and should not have to close a box.
        if (options)
            Window::ShowError(Title, error.what());
        return 1;
    }
}
