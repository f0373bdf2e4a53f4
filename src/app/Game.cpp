/*
 * Puts a run together and starts it. The constructor plugs the folders, devices and settings into
 * the runtime and registers the content last; Start or StartLevel then requests a first scene, has
 * it loaded at once and runs the AutoInitializer on it.
 */
#include "app/Game.h"

#include "app/AutoInitializer.h"
#include "content/Content.h"
#include "content/levels/Harness.h"
#include "day/DayController.h"
#include "day/LoadingMain.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Fonts.h"
#include "framework/LevelCatalog.h"
#include "platform/DesktopDevices.h"
#include "platform/DesktopKit.h"
#include "platform/NativeCalls.h"

#include <filesystem>
#include <stdexcept>

namespace Keldor {

namespace fs = std::filesystem;

Game::Game(const Definition& definition) : _runtime(definition.runtime) {
    if (!fs::is_directory(definition.runtime.assetsFolder))
        throw std::runtime_error("The assets folder is missing. path=" + definition.runtime.assetsFolder);
    Fonts::Open();
    if (!definition.dataFolder.empty())
        PlugDataFolder(definition.dataFolder);
    if (definition.isInteractive)
        PlugDesktopDevices();
    Service<DesktopKit>().settings = KitSettings::Load();
    RegisterContent();
}

void Game::Start() {
    LevelCatalog::CheckAll();
    Links::CheckAll();
    Day::DayController::CheckDays();
    Scenes::Load(Loading::LoadingMain::SceneName);
    // OnLoad expects the first scene's objects, so the request is carried out here.
    Scenes::LoadRequested();
    AutoInitializer::OnLoad();
}

void Game::StartLevel(const std::string& name) {
    Scenes::Load(Levels::AddHarnessScene(name));
    Scenes::LoadRequested();
    AutoInitializer::OnLoad();
}

Runtime::Definition Game::FoldersOfProgram() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = program.parent_path() / "share" / "keldor";
    // A program in /opt/bin without a fonts folder beside it takes /opt/share/keldor if that
    // exists, and otherwise keeps its own folder.
    const fs::path home = fs::exists(program / "fonts") || !fs::exists(installed) ? program : installed;
    return {.assetsFolder = home / "assets", .fontsFolder = home / "fonts"};
}

} // namespace Keldor
