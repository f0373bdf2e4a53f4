#pragma once

#include "framework/LevelControllerBase.h"

namespace Keldor {
class CameraBrain;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::MakeBonfire {

class Bonfire;
class PilotLight;

/// Bonfire lighting: dragging down lowers a flame until it drops onto the wood. It cannot be lost, and from then on the
/// camp has its bonfire.
class MakeBonfireGameController : public LevelControllerBase {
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

    explicit MakeBonfireGameController(Definition definition) : _parts(definition) {}

    void OnAwake() override;
    void OnStart() override;
    bool IsLevelCompleted() const override { return _isLevelCompleted; }
    bool IsLevelFailed() const override { return false; }
    Camera& GetMainCamera() const override;

    Vector3 PilotLightPosition() const;
    void SetPilotLightPosition(Vector3 position);

private:
    Task<> mainLoopTask(CancellationToken token);
    Task<> descentTask(CancellationToken token);
    Task<> dragTask(CancellationToken token);

    Definition _parts;
    bool _isLevelCompleted = false;
};

struct MakeBonfireData : LevelDataBase {
    explicit MakeBonfireData(const DataNode&) {}
};

} // namespace Keldor::MakeBonfire
