/*
 * Runs the tree felling level: the axe takes its pose, the player taps for a set number of
 * strokes, then the camera blends over and the tree falls, with a wasp attack if the settings ask
 * for one. Each stroke has two paths: the loop waits for the swing to finish, while the impact
 * signal starts the tree's own cut task.
 */
#include "levels/woodcraft/cuttingdown/CuttingDownGameController.h"

#include "engine/data/DataNode.h"
#include "framework/CameraExtensions.h"
#include "framework/Extensions.h"
#include "levels/woodcraft/cuttingdown/AxeTimeline.h"
#include "levels/woodcraft/cuttingdown/Tree.h"
#include "levels/woodcraft/cuttingdown/WaspGroup.h"
#include "platform/Haptics.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::CuttingDown {
namespace {

constexpr float OpeningSeconds = 0.25f, IdleHintSeconds = 2.5f, AfterLastStrokeSeconds = 0.5f;
/// From the fall to the level's end: room to watch the tree go down, and no long wait after it.
constexpr FloatLimits CutOffSeconds{0, 10, "seconds"};

} // namespace

// The wasps may be left out of the data and are then off.
CuttingDownData::CuttingDownData(const DataNode& node)
    : settings{.cutCount = node["CutCount"].Int({1, MaxCutCount}),
               .cutOffDuration = node["CutOffDuration"].Float(CutOffSeconds),
               .withWasps = node["WithWasps"].BoolOr(false)} {}

void CuttingDownGameController::OnAwake() {
    if (const auto* data = dynamic_cast<const CuttingDownData*>(LevelData().get()))
        _settings = data->settings;
    _parts.brain->SetEnabled(false);
    if (_settings.withWasps)
        _parts.waspGroup->Show();
    else
        _parts.waspGroup->Hide();
}

Task<> CuttingDownGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    co_await Delay(OpeningSeconds, token);
    co_await TweenExtensions::OnCompleteAsObservable(_parts.axe->MoveSwingPositionTween()).FirstAsync(token);
    _parts.tutorial->Show();
    co_await cutLoopTask(token);

    co_await Delay(AfterLastStrokeSeconds, token);
    _parts.tree->HideAllChips();
    // Awaited in full, so the tree does not start to fall until the second camera has taken over.
    co_await VirtualCameraExtensions::BlendAsync(*_parts.cutLoopCamera, *_parts.cutOffCamera).FirstAsync(token);
    co_await cutOffLoopTask(token);

    completeLevel();
}

Task<> CuttingDownGameController::cutLoopTask(CancellationToken token) {
    // Kept beside the loop, not awaited: the hint task has no end of its own, and waiting for it
    // would hold up the strokes.
    const Task<> hint = idleHintTask(token);
    for (int strokes = 0; strokes < _settings.cutCount; ++strokes) {
        // Presses are looked for between strokes, so tapping during a swing does not add to the
        // count.
        co_await WaitUntil(Input::IsPressed, token);
        co_await strokeTask(token);
    }
}

Task<> CuttingDownGameController::idleHintTask(CancellationToken token) {
    for (;;) {
        // The timeout is made anew on each pass, so a press restarts the 2.5 seconds. Without one,
        // the tutorial is shown again after each such span.
        co_await WaitUntil([isOver = Timeout::Scaled(IdleHintSeconds)] { return Input::IsPressed() || isOver(); },
                           token);
        if (!Input::IsPressed())
            _parts.tutorial->Show();
    }
}

Task<> CuttingDownGameController::strokeTask(CancellationToken token) {
    // Subscribed before the swing starts, or the impact could be missed. First lets one stroke
    // advance the cut once, and the detached task may run on after the swing.
    _parts.axe->OnCutAsObservable().First().Subscribe(token, [this, token] {
        Haptics::Play(HapticPattern::MediumImpact);
        _parts.tree->ProceedCutTask(token).Detach(*_parts.tree);
    });
    co_await _parts.axe->CutAsync().FirstAsync(token);
}

Task<> CuttingDownGameController::cutOffLoopTask(CancellationToken token) {
    // The fall starts before the wasps come. The closing delay is counted from the end of their
    // attack, or from the start of the fall when there are none.
    _parts.tree->LayDownUpperPart();
    if (_settings.withWasps)
        co_await _parts.waspGroup->AssaultLoopTask(token);
    co_await Delay(_settings.cutOffDuration, token);
}

} // namespace Keldor::CuttingDown
