/*
 * Registers a scene that sets a single catalogued level on the island, under an object with the
 * debug component.
 */
#include "content/levels/Harness.h"

#include "content/island/Island.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelCatalog.h"
#include "services/debug/LevelDebug.h"

namespace Keldor::Levels {

std::string AddHarnessScene(const std::string& asset) {
    const std::string name = "Level" + asset;
    // The data is loaded at registration and kept by the closure, so every build of the scene uses
    // the same data.
    Scenes::Add(name, [data = LevelCatalog::Load(asset)] {
        BuildIsland();
        SceneObject& harness = SceneObject::Create("LevelDebug");
        LevelControllerBase& level = Instantiate(data->LevelControllerTemplate, &harness.GetTransform());
        harness.AddComponent<LevelDebug>({.levelController = level, .levelData = data});
    });
    return name;
}

} // namespace Keldor::Levels
