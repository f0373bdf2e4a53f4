#pragma once

#include "engine/async/Subject.h"
#include "framework/MainLoopLevelController.h"

namespace Keldor {
class CameraBrain;
class VirtualCamera;
} // namespace Keldor

namespace Keldor::MakeFire {

class Bonfire;
class Character;
class Gauge;
class UIInput;

/// Fire making: each tap spins the drill and adds heat, which drains away until the fire catches. It cannot be lost.
class MakeFireGameController : public MainLoopLevelController {
public:
    /// The heat is a ratio from 0 to 1.
    struct Settings {
        float incrementPerTap = 0;
        /// The drain in a second at first, and the factor by which each tap changes it.
        float attenuationSpeed = 0, attenuationSpeedDamping = 0;
        /// From these ratios on the fire catches, and smoke rises.
        float clearThreshold = 0, smokeThreshold = 0;
    };

    struct Definition {
        Ref<CameraBrain> brain;
        Ref<UIInput> input;
        Ref<Character> character;
        Ref<Bonfire> bonfire;
        Ref<Gauge> gauge;
        /// Holds the tap surface and the gauge.
        Ref<SceneObject> ui;
        /// The framings while drilling, and once the fire has caught.
        Ref<VirtualCamera> initialCamera, clearedCamera;
    };

    explicit MakeFireGameController(Definition definition)
        : MainLoopLevelController(definition.brain), _parts(definition) {}

    void OnAwake() override;

private:
    Task<> mainLoopTask(CancellationToken token) override;
    Task<> gameLoopTask(CancellationToken token);
    Task<> clearTask(CancellationToken token);
    void showHeat(float ratio);
    void onTap();
    bool hasCaught() const { return _ratio.Value() >= _settings.clearThreshold; }

    Definition _parts;
    Settings _settings;
    ReactiveProperty<float> _ratio;
    float _attenuation = 0;
};

struct MakeFireData : LevelDataBase {
    explicit MakeFireData(const DataNode& node);

    MakeFireGameController::Settings settings;
};

} // namespace Keldor::MakeFire
