#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class UITutorialControllerV2;
class VirtualCamera;
struct PointerEvent;
} // namespace Keldor

namespace Keldor::PirateShip {

class DrawArea;
class EnemyActor;
class PlayerActor;

/// One sword duel against one opponent, fought by dragging a finger: the sword follows it.
class DrawDuelGame : public Component {
public:
    /// The opponents, as the level data lists them.
    enum class EnemyType {
        Pirate_Deckhand,
        Pirate_Female,
        Pirate_Seaman,
        Pirate_Grimhook,
        Riche_Gangster,
        Riche_Female,
        Riche_GangBoss,
        Ghost_Skeleton01,
        Ghost_Skeleton02,
        Ghost_Skeleton03
    };
    enum class Result { Failed, Completed };

    /// Seconds from a death to the duel's result.
    static constexpr float AfterDeathSeconds = 1.5f;

    struct Definition {
        EnemyType enemyType = EnemyType::Pirate_Deckhand;
        /// The duel's framing; the duel switches its object off when it ends.
        Ref<VirtualCamera> camera;
        Ref<UITutorialControllerV2> uiTutorial;
        Ref<PlayerActor> player;
        Ref<EnemyActor> enemy;
        Ref<DrawArea> drawArea;
    };

    explicit DrawDuelGame(Definition definition) : _parts(definition) {}

    EnemyType Enemy() const { return _parts.enemyType; }
    const Definition& Parts() const { return _parts; }

    void OnAwake();
    /// Ends when one of the two has died. `token` is the level's.
    Task<Result> MainLoopTask(CancellationToken token);

private:
    Task<> playerLoopTask(CancellationToken token);
    Task<> draggingLoopTask(PointerEvent eventData, CancellationToken token);

    Definition _parts;
};

} // namespace Keldor::PirateShip
