#pragma once

#include "levels/camp/GardenChoreController.h"

namespace Keldor {
class UITutorialControllerV2;
}

namespace Keldor::GardenPrep {

class CheckpointController;
class GardenPrepHoeController;

/// Preparing the garden: the hoe follows the finger over the weedy plot, tills a trail, knocks the weeds away and
/// clears hidden checkpoints. It is won when all but a few are cleared, and cannot be lost.
class GardenPrepGameController : public GardenChores::GardenChoreController {
public:
    enum class State { Loading, Playing, Win };

    struct Definition {
        Ref<GardenPrepHoeController> hoeController;
        Ref<Camera> playerCamera;
        /// The tilled-soil mark, copied along the hoe's trail under its own parent.
        Ref<SceneObject> stencilTemplate;
        /// The weeds, switched off at the win.
        Ref<SceneObject> grassLayer;
        Ref<UITutorialControllerV2> tutorialController;
        std::vector<Ref<CheckpointController>> allCheckpoints;
    };

    /// Checkpoints that may be left uncleared.
    static constexpr int UnclearedCheckpoints = 4;
    /// Metres that the hoe goes between two marks.
    static constexpr float MarkSpacing = 0.05f;
    /// Above the hoe's position.
    static constexpr float MarkHeight = 0.15f;
    /// Frames between two pulses, at least.
    static constexpr int HapticFrames = 7;

    explicit GardenPrepGameController(Definition definition)
        : GardenChoreController(definition.playerCamera), _parts(std::move(definition)) {}

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    bool IsLevelCompleted() const override { return _currentState == State::Win; }

    State CurrentState() const { return _currentState; }
    int CheckpointsReached() const { return _checkpointsReached; }
    /// The marks laid so far.
    int MarkCount() const { return _markCount; }

private:
    void followFinger();
    void layMark();
    void onCheckpointCleared();

    Definition _parts;
    int _checkpointsReached = 0, _markCount = 0;
    State _currentState = State::Loading;
    Vector3 _lastHoePosition;
    float _hapticCounter = 0;
};

struct GardenPrepData : LevelDataBase {
    explicit GardenPrepData(const DataNode&) {}
};

} // namespace Keldor::GardenPrep
