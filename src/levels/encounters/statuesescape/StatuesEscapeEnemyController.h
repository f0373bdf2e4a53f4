#pragma once

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "levels/encounters/statuesescape/StatuesEscapeData.h"

namespace Keldor {
class Animator;
}

namespace Keldor::StatuesEscape {

/// One bird that makes one straight pass down its lane towards the camera, and reports the castaway if it touches him.
class StatuesEscapeEnemyController : public Component {
public:
    struct Definition {
        Ref<Animator> animator;
        /// The alert mark over the bird, shown until its pass begins.
        Ref<SceneObject> exclamation;
    };

    /// World units: how high a sky bird starts above its flight, how far any bird rises to fly, and the local z at
    /// which every pass ends.
    static constexpr float SKY_DISTANCE = 8, FLY_DISTANCE = 1, ATTACK_Z = -5;

    explicit StatuesEscapeEnemyController(Definition definition) : _parts(definition) {}

    void Setup(const StatuesEscapeData::Setting& setting,
               std::function<void(StatuesEscapeEnemyController&)> onDetected);
    /// Shows it, waiting for the game to begin.
    void OnStart();
    /// Its whole pass.
    Task<> Attack();
    /// Leaves its lane to strike at that world point.
    void AttackPlayer(Vector3 position);
    bool IsCompleted() const { return _isCompleted; }
    const StatuesEscapeData::Setting& GetSetting() const { return _setting; }

    void OnTriggerEnter(Collider& other) override;

private:
    Definition _parts;
    StatuesEscapeData::Setting _setting;
    bool _isCompleted = false;
    std::function<void(StatuesEscapeEnemyController&)> _onPlayerDetected;
    Tween _moveTween;
};

} // namespace Keldor::StatuesEscape
