#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "platform/window/Window.h"
#include "playtest/gallery/Gallery.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) try {
    using namespace Keldor;
    if (argc < 3 || argv[1] != std::string("gallery"))
        throw std::runtime_error("Usage: playtest gallery DIR [--only PREFIX]");
    const auto window = Window::OpenHidden();
    for (const Playtest::GalleryPage* page : Playtest::GalleryPage::All()) {
        if (argc > 4 && !page->name.starts_with(argv[4]))
            continue;
        Game game({.runtime = Game::FoldersOfProgram(),
                   .dataFolder = std::filesystem::temp_directory_path() / "keldor-gallery"});
        Renderer renderer;
        Playtest::Studio studio(renderer, argv[2] + ("/" + page->name));
        page->draw(studio);
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
