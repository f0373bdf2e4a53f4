/*
 * Runs the wood chopping level: each active log is moved onto the block, then a head sweeps the
 * gauge until a tap starts a swing. The head's place at the tap picks the swing, and a swing in
 * either band ends that log's turn. The mesh is cut on a separate path, by the axe's signal during
 * the swing. One ratio property is shared by all logs and drives the gauge through a subscription.
 */
#include "levels/woodcraft/choppingwood/ChoppingWoodGameController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/DataNode.h"
#include "engine/input/Input.h"
#include "framework/Extensions.h"
#include "levels/woodcraft/choppingwood/AxeAnimation.h"
#include "levels/woodcraft/choppingwood/HorizontalGauge.h"
#include "levels/woodcraft/choppingwood/Wood.h"
#include "meshcut/CutterTarget.h"
#include "platform/Haptics.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::ChoppingWood {
namespace {

constexpr float LocateSeconds = 0.75f;
/// Where the head may start: never at an end.
constexpr float StartLow = 0.1f, StartHigh = 0.9f;
constexpr float GaugeMiddle = 0.5f;
/// Gauge lengths a second: from a slow drift to a head that crosses the perfect band in a few frames.
constexpr FloatLimits HeadSpeed{0.1f, 4, "gauge lengths a second"};

} // namespace

ChoppingWoodData::ChoppingWoodData(const DataNode& node)
    : settings{.woodCount = node["WoodCount"].Int({1, MaxWoodCount}),
               .moveSpeed = node["MoveSpeed"].Float(HeadSpeed),
               .goodWidth = node["GoodWidth"].Float({0, 1}),
               .perfectWidth = node["PerfectWidth"].Float({0, 1})} {
    // Either width may be 0 on its own, but not both: good 0 with perfect 0.2 passes.
    node["GoodWidth"].Require(Max(settings.goodWidth, settings.perfectWidth) > 0,
                              "a width above 0 for the good or the perfect band, or no tap can split a log");
}

void ChoppingWoodGameController::OnAwake() {
    // Level data of this type replaces the template's settings; otherwise those stay. This has to
    // come before the widths and the log count are used below.
    if (const auto* data = dynamic_cast<const ChoppingWoodData*>(LevelData().get()))
        _parts.settings = data->settings;
    _parts.gauge->SetGoodAreaWidth(_parts.settings.goodWidth);
    _parts.gauge->SetPerfectAreaWidth(_parts.settings.perfectWidth);
    for (int i = 0; i < std::ssize(_parts.woods); ++i)
        _parts.woods[i]->GetObject().SetActive(i < _parts.settings.woodCount);
    _parts.brain->SetEnabled(false);
    _parts.gauge->Hide();
}

Task<> ChoppingWoodGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    _parts.tutorial->Show();
    ReactiveProperty<float> ratio(GaugeMiddle);
    ratio.Subscribe(token, [gauge = _parts.gauge](float value) { gauge->SetNormalizedHeadPosition(value); });

    // The active flags set in OnAwake are the record of which logs take part.
    for (const Ref<Wood>& wood : _parts.woods)
        if (wood->GetObject().IsActiveSelf())
            co_await chopTask(*wood, ratio, token);

    completeLevel();
}

Task<> ChoppingWoodGameController::chopTask(Wood& wood, ReactiveProperty<float>& ratio, CancellationToken token) {
    co_await TweenExtensions::OnCompleteAsObservable(_parts.locater->LocateTween(wood, LocateSeconds))
        .FirstAsync(token);
    _parts.gauge->Show();
    ratio.SetValue(Random::Range(StartLow, StartHigh));
    const bool startsLeftwards = Random::Integer(0, 2) == 0;
    float direction = startsLeftwards ? -1 : 1;

    // Subscribed once per log, outside the loop: a missed swing raises no cut signal, so the
    // subscription is still there for the next try. The cut is detached because the swing goes on
    // while the mesh is split.
    _parts.axe->OnCutAsObservable().First().Subscribe(
        token,
        [this, target = Ref<MeshCutter::CutterTarget>(wood.CutterTarget()), token](const Ref<Transform>& cutPlane) {
            Haptics::Play(HapticPattern::MediumImpact);
            _parts.axeCutter->CutAsyncTask(target, cutPlane, token).Detach(*this);
        });

    for (;;) {
        // The clamp puts the head exactly on the end, where it turns: from 0.99, a step of 0.02
        // gives 1, and the next step leads back to 0.98. The direction is assigned, not negated,
        // so a head resting on an end cannot flip twice.
        ratio.SetValue(Clamp01(ratio.Value() + Time::SmoothDelta() * direction * _parts.settings.moveSpeed));
        if (ratio.Value() >= 1)
            direction = -1;
        if (ratio.Value() <= 0)
            direction = 1;
        // While no tap comes this is the loop's one suspension point, and it also holds the head
        // still while the component is disabled.
        co_await WaitUntil([this] { return IsActiveAndEnabled(); }, token);
        if (!Input::IsPressed())
            continue;
        _parts.gauge->Hide();
        if (co_await swingTask(ratio.Value(), token))
            co_return;
        _parts.gauge->Show();
    }
}

Task<bool> ChoppingWoodGameController::swingTask(float ratio, CancellationToken token) {
    const bool isLeft = ratio < GaugeMiddle;
    // The perfect band is tested first because it shares its centre with the good one. With widths
    // 0.1 and 0.4 the bands are 0.45 to 0.55 and 0.3 to 0.7: 0.5 is perfect, 0.35 a good left cut,
    // 0.2 a failed left one.
    if (CentredBand(_parts.settings.perfectWidth).Contains(ratio)) {
        co_await _parts.axe->PerfectCutAsync().FirstAsync(token);
        co_return true;
    }
    if (CentredBand(_parts.settings.goodWidth).Contains(ratio)) {
        co_await (isLeft ? _parts.axe->GoodCutLeftAsync() : _parts.axe->GoodCutRightAsync()).FirstAsync(token);
        co_return true;
    }
    co_await (isLeft ? _parts.axe->FailedCutLeftAsync() : _parts.axe->FailedCutRightAsync()).FirstAsync(token);
    co_return false;
}

} // namespace Keldor::ChoppingWood
