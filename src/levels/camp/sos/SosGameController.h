#pragma once

#include "framework/LevelControllerBase.h"
#include "framework/SimpleStateMachine.h"

#include <map>

namespace Keldor {
class Button;
class InstancedRenderer;
class Label;
class ManModel;
class MeshRenderer;
class Widget;
} // namespace Keldor

namespace Keldor::Sos {

struct SosData : LevelDataBase {
    explicit SosData(const DataNode& node);

    std::string message;
    /// The castaway cheers at the end, and the camera takes longer to its last framing.
    bool isWithFinishAnimation;
};

/// The player writes on the beach with stones. They are registered as GlobalObjectName::Sos, and so stay there until
/// the next such level. It cannot be lost.
class SosGameController : public LevelControllerBase {
public:
    enum class State { None, Game, Retry, Success };

    struct Definition {
        /// Each stone copies its mesh, materials and scale, as one instance of the stone area's renderer.
        Ref<MeshRenderer> stoneTemplate;
        Ref<Camera> camera;
        /// The last framing.
        Ref<Transform> cameraSuccessSetting;
        Ref<SceneObject> ui;
        Ref<Button> nextButton, retryButton;
        Ref<Widget> writingArea;
        Ref<Label> message;
        Ref<ManModel> player;
        /// What a stone can lie on; an object tagged "Obstacle" among it refuses them.
        LayerMask layerMask;
    };

    explicit SosGameController(Definition definition) : _parts(definition) {}

    void OnAwake() override;
    void OnStart() override { _stateMachine.ChangeState(State::Game); }
    void OnUpdate() override;
    bool IsLevelCompleted() const override { return _isCompleted; }
    bool IsLevelFailed() const override { return false; }
    Camera& GetMainCamera() const override;

private:
    void enterGame();
    Task<> writeLoopTask(CancellationToken token);
    std::optional<Vector3> groundUnderFinger() const;
    void layStone(Vector3 point);
    Task<> retryTask();
    Task<> successTask();

    Definition _parts;
    SimpleStateMachine<State> _stateMachine;
    Ref<InstancedRenderer> _stoneArea;
    /// Stones laid in each patch of the stone area, a few to a stone's width, by the patch's column and row.
    std::map<std::pair<int, int>, int> _stonesInPatch;
    const SosData* _levelData = nullptr;
    bool _isNextClick = false, _isRetryClick = false, _isCompleted = false;
};

} // namespace Keldor::Sos
