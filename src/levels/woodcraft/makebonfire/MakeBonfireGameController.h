#pragma once

#include "framework/MainLoopLevelController.h"

namespace Keldor {
class CameraBrain;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::MakeBonfire {

class Bonfire;
class PilotLight;

/// Bonfire lighting: dragging down lowers a flame until it drops onto the wood. It cannot be lost, and from then on the
/// camp has its bonfire.
class MakeBonfireGameController : public MainLoopLevelController {
public:
    struct Settings {
        /// Metres by which the flame must be lowered.
        float descentLimit = 0;
        /// Seconds from its release to the ignition, and from then to the level's end.
        float dropDuration = 0, ignitionDuration = 0;
    };

    struct Definition {
        Ref<CameraBrain> brain;
        Ref<UITutorialControllerV2> uiTutorial;
        Ref<PilotLight> pilotLight;
        Ref<Bonfire> bonfire;
        Settings settings;
    };

    explicit MakeBonfireGameController(Definition definition)
        : MainLoopLevelController(definition.brain), _parts(definition) {}

    void OnAwake() override;

    Vector3 PilotLightPosition() const;
    void SetPilotLightPosition(Vector3 position);

private:
    Task<> mainLoopTask(CancellationToken token) override;
    Task<> descentTask(CancellationToken token);
    Task<> dragTask(CancellationToken token);

    Definition _parts;
};

struct MakeBonfireData : LevelDataBase {
    explicit MakeBonfireData(const DataNode&) {}
};

} // namespace Keldor::MakeBonfire
