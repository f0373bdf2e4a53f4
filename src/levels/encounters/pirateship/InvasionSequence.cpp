/*
 * Plays an invasion: cut scene and offer on the first try, then the duels in the order of the
 * enemy list. Initialize must come first, since the later steps use the UI and the context it
 * stores. That context is a private copy which counts wins and losses as duels end, and the caller
 * reads it back after a defeat. The screen is black between duels, which hides the switching of
 * their objects.
 */
#include "levels/encounters/pirateship/InvasionSequence.h"

#include "framework/Extensions.h"
#include "framework/TimelinePlayer.h"
#include "levels/encounters/pirateship/PirateShipUI.h"

namespace Keldor::PirateShip {

void InvasionCutScene::SetShip(ShipType ship) {
    _parts.shipType = ship;
    IEnumerableExtensions::ForEach(_parts.ships, [ship](const Ref<SceneObject>& object, int index) {
        object->SetActive(index == static_cast<int>(ship));
    });
}

Task<> InvasionCutScene::MainLoopTask(CancellationToken token) {
    GetObject().SetActive(true);
    _parts.timelineDirector->Play();
    co_await _parts.timelineDirector->OnCompleteAsObservable().FirstAsync(token);
}

void InvasionCutScene::SkipMainLoop() {
    GetObject().SetActive(true);
    _parts.timelineDirector->Play();
    _parts.timelineDirector->SetNormalizedTime(1);
}

DrawDuelGame* InvasionSequence::DuelOf(DrawDuelGame::EnemyType enemy) const {
    for (const Ref<DrawDuelGame>& duel : _parts.drawDuelGames)
        if (duel && duel->Enemy() == enemy)
            return duel.Get();
    return nullptr;
}

void InvasionSequence::Initialize(Context context, Ref<PirateShipUI> ui,
                                  std::shared_ptr<Day::DayCustomize> dayCustomize,
                                  std::vector<DrawDuelGame::EnemyType> enemies, Observable<> requestProceed) {
    _context = context;
    _ui = ui;
    _dayCustomize = std::move(dayCustomize);
    _enemies = std::move(enemies);
    _requestProceedLevelInternallyAsyncStream = std::move(requestProceed);
}

void InvasionSequence::OnAwake() {
    _ui->HideRewardedVideoUI();
    _parts.invasionCutScene->GetObject().SetActive(false);
    for (const Ref<DrawDuelGame>& duel : _parts.drawDuelGames)
        duel->GetObject().SetActive(false);
}

Task<> InvasionSequence::firstTryTask(CancellationToken token) {
    co_await _parts.invasionCutScene->MainLoopTask(token);
    _ui->ShowRewardedVideoUI();
    const bool rewarded = co_await _ui->SuggestBetterCourseTask(token);
    if (rewarded) {
        // Replaces the whole context, counts included; on a first try both are still zero, so
        // nothing is lost.
        _context = Context(true);
        if (_dayCustomize)
            _dayCustomize->AcceptedBonus();
    }
    _ui->HideRewardedVideoUI();
    // The period and the ship change only after this fade has ended, so neither change is seen.
    co_await TweenExtensions::OnCompleteAsObservable(_ui->FadeOutTween()).FirstAsync(token);
    if (!rewarded && _dayCustomize)
        _dayCustomize->ChangePeriod(_parts.notRewardedPeriod);
}

Task<bool> InvasionSequence::MainLoopTask(CancellationToken token) {
    if (_context.RetryCount() == 0)
        co_await firstTryTask(token);
    else
        _parts.invasionCutScene->SkipMainLoop();
    // Applies to retries too, because the context carries the answer given on the first try.
    if (!_context.Rewarded())
        _parts.invasionCutScene->SetShip(InvasionCutScene::ShipType::Normal);

    std::vector<Ref<DrawDuelGame>> duels;
    for (const DrawDuelGame::EnemyType enemy : _enemies)
        duels.emplace_back(DuelOf(enemy));

    // Starts at the first duel not yet won: after a win and a loss Progress is 1, and the rebuilt
    // level opens with the second duel.
    for (std::size_t i = _context.Progress(); i < duels.size(); ++i) {
        // PirateShipGameController has checked that each listed enemy has a duel, so the null that
        // DuelOf can return does not reach this line.
        DrawDuelGame& duel = *duels[i];
        duel.GetObject().SetActive(true);
        duel.OnAwake();
        if (_ui->IsFadedOut())
            co_await TweenExtensions::OnCompleteAsObservable(_ui->FadeInTween()).FirstAsync(token);
        if (co_await duel.MainLoopTask(token) == DrawDuelGame::Result::Failed) {
            _context.IncrementRetryCount();
            co_return false;
        }
        _context.Proceed();
        // After the last duel there is no fade and no request for a next phase; returning true
        // lets the controller complete the level.
        if (i + 1 == duels.size())
            break;
        co_await TweenExtensions::OnCompleteAsObservable(_ui->FadeOutTween()).FirstAsync(token);
        co_await _requestProceedLevelInternallyAsyncStream->FirstAsync(token);
        duel.GetObject().SetActive(false);
    }
    co_return true;
}

} // namespace Keldor::PirateShip
