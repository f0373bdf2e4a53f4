/*
 * Runs one duel from the first touch to the result. Two loops race, one steering the player by
 * drags and one driving the enemy, and the first death cancels both through a token linked with
 * the level's. What ended the race is read afterwards: a cancelled level throws, otherwise the
 * enemy's hit points decide between victory and defeat. OnAwake comes before MainLoopTask, as it
 * puts both actors in their waiting state.
 */
#include "levels/encounters/pirateship/DrawDuelGame.h"

#include "engine/camera/VirtualCamera.h"
#include "framework/Extensions.h"
#include "levels/encounters/pirateship/Actors.h"
#include "levels/encounters/pirateship/DrawArea.h"
#include "platform/Haptics.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::PirateShip {
namespace {

/// How far the weapon moves for a drag across the whole area, in metres.
constexpr float DragToMetres = 10;

/// A race ended by a death is no failure.
Task<> untilEnd(Task<> task) {
    // Turns the cancellation into an ordinary return, so that the race does not throw when a death
    // ends it.
    co_await WasCancelled(std::move(task));
}

} // namespace

void DrawDuelGame::OnAwake() {
    _parts.uiTutorial->Hide();
    _parts.player->HideGauge();
    _parts.enemy->HideGauge();
    _parts.player->PlayIdle();
    _parts.enemy->PlayIdle();
}

Task<DrawDuelGame::Result> DrawDuelGame::MainLoopTask(CancellationToken token) {
    _parts.uiTutorial->Show();
    co_await _parts.drawArea->Trigger().OnDown().FirstAsync(token);
    _parts.player->ShowGauge();
    _parts.enemy->ShowGauge();

    const CancellationToken deathToken = IObservableExtensions::ToCancellationToken(
        Merge(_parts.player->IsDead(), _parts.enemy->IsDead()).Where([](bool isDead) { return isDead; }).First(), true,
        *this);
    // Each blow is felt, the castaway's own more softly; only for as long as this duel lasts.
    const Lifetime duel;
    // Skip(1) passes over the current value, which a reactive property hands out on subscribing;
    // without it the device would buzz before any blow.
    _parts.player->Hp().AsObservable().Skip(1).Subscribe(duel, [](int) { Haptics::Play(HapticPattern::MediumImpact); });
    _parts.enemy->Hp().AsObservable().Skip(1).Subscribe(duel, [](int) { Haptics::Play(HapticPattern::HeavyImpact); });

    const CancellationSource fight = CancellationSource::Linked({deathToken, token});
    co_await WhenAny(untilEnd(playerLoopTask(fight.Token())),
                     untilEnd(_parts.enemy->AutoAttackLoopTask(fight.Token())));
    // untilEnd has swallowed the level's cancellation as well, so it is raised again here, before
    // a result is drawn from an unfinished fight.
    token.ThrowIfCancelled();

    _parts.drawArea->Hide();
    // Should both be dead, the player wins.
    const bool hasWon = _parts.enemy->IsDeadNow();
    if (hasWon) {
        _parts.enemy->HideGauge();
        _parts.enemy->PlayDie();
        _parts.player->PlayIdle();
    } else {
        _parts.player->HideGauge();
        _parts.player->PlayDie();
        _parts.enemy->PlayIdle();
    }
    co_await Delay(AfterDeathSeconds, token);

    if (hasWon) {
        _parts.player->HideGauge();
        _parts.enemy->HideGauge();
    }
    _parts.camera->GetObject().SetActive(false);
    co_return hasWon ? Result::Completed : Result::Failed;
}

Task<> DrawDuelGame::playerLoopTask(CancellationToken token) {
    for (;;) {
        const PointerEvent begin = co_await _parts.drawArea->Trigger().OnDragBegin().FirstAsync(token);
        co_await draggingLoopTask(begin, token);
        _parts.player->PlayIdle();
    }
}

Task<> DrawDuelGame::draggingLoopTask(PointerEvent eventData, CancellationToken token) {
    struct Drag {
        PointerEvent latest;
        bool hasEnded = false;
    };
    // Shared with the two callbacks, which record events as they come, while the loop acts on the
    // newest once a frame.
    const auto drag = std::make_shared<Drag>(Drag{eventData});
    const Lifetime tracking;
    const PointerTrigger& trigger = _parts.drawArea->Trigger();
    trigger.OnDrag().Subscribe(tracking, [drag](const PointerEvent& event) { drag->latest = event; });
    trigger.OnDragEnd().Subscribe(tracking, [drag](const PointerEvent&) { drag->hasEnded = true; });

    for (;;) {
        co_await NextFrame(token);
        // A disabled game waits without ending the drag; an end that comes meanwhile is noticed on
        // the first enabled frame.
        if (!IsActiveAndEnabled())
            continue;
        if (drag->hasEnded)
            co_return;
        const Vector2 movement = drag->latest.delta;
        if (movement == Vector2{}) {
            _parts.player->PlayIdle();
            continue;
        }
        if (Sign(movement.x) > 0)
            _parts.player->PlayWalkForward();
        else
            _parts.player->PlayWalkBackward();
        const Vector2 size = _parts.drawArea->GetRect().Size();
        // Dividing by the area's size makes the reach independent of resolution: 50 pixels across
        // an area 1000 wide give 0.05, hence 0.5 metres.
        _parts.player->MoveControlPoint(Vector2{movement.x / size.x, movement.y / size.y} * DragToMetres);
    }
}

} // namespace Keldor::PirateShip
