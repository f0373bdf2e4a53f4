/*
 * Declares the level controller for building the house, the UI component it can show and hide, and
 * the level's data type. The controller passes its camera brain to the base class and also keeps
 * the whole definition, so the main loop reaches the brain, UI, crafting game and timeline through
 * one member.
 */
#pragma once

#include "framework/MainLoopLevelController.h"

class TimelinePlayer;

namespace Keldor {
class CameraBrain;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::Crafting {
class CraftingGame;
}

namespace Keldor::BuildingHouse {

class BuildingHouseUI : public Component {
public:
    struct Definition {
        Ref<UITutorialControllerV2> tutorial;
    };

    explicit BuildingHouseUI(Definition definition) : _definition(definition) {}

    UITutorialControllerV2& Tutorial() const;
    // Switches the whole object, so whatever hangs beneath it appears and disappears too.
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

private:
    Definition _definition;
};

/// The castaway builds his first shelter and sits out a shower in it, which unlocks the camp's upgrades.
class BuildingHouseGameController : public MainLoopLevelController {
public:
    struct Definition {
        Ref<CameraBrain> brain;
        Ref<BuildingHouseUI> ui;
        Ref<Crafting::CraftingGame> craftingGame;
        Ref<TimelinePlayer> shelterFromTheRainTimeline;
    };

    explicit BuildingHouseGameController(Definition definition)
        : MainLoopLevelController(definition.brain), _parts(definition) {}

    void OnAwake() override;

private:
    Task<> mainLoopTask(CancellationToken token) override;

    Definition _parts;
};

// Keeps no value from its node, so this type carries no settings into the level.
struct BuildingHouseData : LevelDataBase {
    explicit BuildingHouseData(const DataNode&) {}
};

} // namespace Keldor::BuildingHouse
