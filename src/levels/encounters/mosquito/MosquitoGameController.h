#pragma once

#include "engine/async/Routine.h"
#include "framework/LevelControllerBase.h"

namespace Keldor {
class CameraBrain;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::Mosquito {

class InsectCluster;
class Player;

/// Insect swatting: tap what bites the castaway's arms, until all are dead or have had their fill. It cannot be lost.
class MosquitoGameController : public LevelControllerBase {
public:
    enum class State { None, StandBy, Play, Success };

    struct Definition {
        Ref<CameraBrain> brain;
        Ref<InsectCluster> cluster;
        Ref<Player> player;
        Ref<UITutorialControllerV2> tutorialTap;
    };

    explicit MosquitoGameController(Definition definition) : _parts(definition) {}

    void OnAwake() override;
    void OnStart() override { _nextState = State::StandBy; }
    bool IsLevelCompleted() const override { return _progress > 0; }
    bool IsLevelFailed() const override { return _progress < 0; }
    Camera& GetMainCamera() const override;

    void OnUpdate() override;

private:
    void updatePlay();
    void updateSuccess();
    void enterNextState();

    Definition _parts;
    State _currentState = State::None, _nextState = State::None;
    Routine _playerTask;
    float _waitSec = 0;
    int _progress = 0;
};

} // namespace Keldor::Mosquito
