/*
 * Keeps one heat ratio that taps raise and time drains, until it reaches the threshold at which
 * the fire catches. The gauge and the smoke follow the ratio through a subscription, so whatever
 * changes it, be it a tap, the drain or the closing fill, shows without further calls. The main
 * task then lights the fire and plays the ending.
 */
#include "levels/woodcraft/makefire/MakeFireGameController.h"

#include "engine/core/Time.h"
#include "engine/data/DataNode.h"
#include "engine/tween/Tween.h"
#include "framework/CameraExtensions.h"
#include "levels/woodcraft/makefire/Bonfire.h"
#include "levels/woodcraft/makefire/Character.h"
#include "levels/woodcraft/makefire/Overlay.h"

namespace Keldor::MakeFire {
namespace {

constexpr float FillSeconds = 0.5f, PullSeconds = 1;
constexpr float FastestTapsPerSecond = 10;
/// The drain empties at most the whole gauge a second; a damping lowers the drain at each tap, and one above 1 would
/// raise it until no tapping could keep up.
constexpr FloatLimits DrainSpeed{0, 1}, DrainDamping{0, 1};

float readShare(const DataNode& node) {
    const float share = node.Float({0, 1});
    // The range lets 0 through, so it is refused here: a tap worth 0 would never heat, and a
    // threshold of 0 would be met at once.
    node.Require(share > 0, "above 0");
    return share;
}

} // namespace

MakeFireData::MakeFireData(const DataNode& node)
    : settings{.incrementPerTap = readShare(node["IncrementPerTap"]),
               .attenuationSpeed = node["AttenuationSpeed"].Float(DrainSpeed),
               .attenuationSpeedDamping = node["AttenuationSpeedDamping"].Float(DrainDamping),
               .clearThreshold = readShare(node["ClearThreshold"]),
               .smokeThreshold = node["SmokeThreshold"].Float({0, 1})} {
    // A damping below 1 shrinks the drain with each tap, so tapping wins in the end. At exactly 1
    // the drain stays as it is and must be below ten taps' worth: with 0.05 a tap, below 0.5 a
    // second.
    node["AttenuationSpeed"].Require(settings.attenuationSpeedDamping < 1 ||
                                         settings.attenuationSpeed < settings.incrementPerTap * FastestTapsPerSecond,
                                     "a drain that tapping can outrun");
}

void MakeFireGameController::OnAwake() {
    if (const auto* data = dynamic_cast<const MakeFireData*>(LevelData().get()))
        _settings = data->settings;
    _parts.brain->SetEnabled(false);
    _parts.ui->SetActive(false);
}

Task<> MakeFireGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    _parts.ui->SetActive(true);
    // Subscribed before the game loop starts, so that the gauge and smoke follow its first change.
    _ratio.Subscribe(token, [this](float ratio) { showHeat(ratio); });
    co_await gameLoopTask(token);

    _parts.bonfire->PlayFire();
    co_await clearTask(token);

    completeLevel();
}

Task<> MakeFireGameController::gameLoopTask(CancellationToken token) {
    _attenuation = _settings.attenuationSpeed;
    _parts.input->OnPointerClickAsObservable().Subscribe(token, [this] { onTap(); });
    // After the frame's taps, so that one that reaches the threshold counts before anything drains.
    while (!hasCaught()) {
        // Scaled by the frame time, so the loss per second does not depend on the frame rate.
        _ratio.SetValue(Clamp01(_ratio.Value() - _attenuation * Time::Delta()));
        co_await NextFrame(token, Stage::PreLateUpdate);
    }
}

Task<> MakeFireGameController::clearTask(CancellationToken token) {
    // Fills the gauge from the threshold to 1. The ratio only rises here, so the fire stays
    // caught.
    Tween::Float(*this, _ratio.Value(), 1, FillSeconds, [this](float ratio) { _ratio.SetValue(ratio); });
    VirtualCameraExtensions::BlendAsync(*_parts.initialCamera, *_parts.clearedCamera).Subscribe(token, [] {});
    co_await Delay(FillSeconds, token);

    _parts.ui->SetActive(false);
    _parts.character->PullAsync(PullSeconds).Subscribe(token, [] {});
    co_await Delay(PullSeconds, token);

    _parts.character->GetObject().SetActive(false);
    _parts.clearedCamera->GetObject().SetActive(false);
}

void MakeFireGameController::showHeat(float ratio) {
    _parts.gauge->SetPercentage(ratio);
    const bool shouldSmoke = ratio >= _settings.smokeThreshold;
    // Acts only when the smoke has to change, as this runs at each change of the ratio and would
    // otherwise restart the particles.
    if (shouldSmoke == _parts.bonfire->IsPlayingSmoke())
        return;
    if (shouldSmoke)
        _parts.bonfire->PlaySmoke();
    else
        _parts.bonfire->StopSmoke();
}

void MakeFireGameController::onTap() {
    // Once the fire has caught, taps still spin the drill but leave the ratio to the closing fill.
    if (!hasCaught()) {
        _ratio.SetValue(Clamp01(_ratio.Value() + _settings.incrementPerTap));
        _attenuation *= _settings.attenuationSpeedDamping;
    }
    // The drill speeds up with the cube of the heat: 1 at a ratio of 0, about 3.4 at 0.5, and 8 at
    // 1.
    const float drillSpeed = Pow(_ratio.Value() + 1, 3);
    _parts.character->PlayDrillAsync(drillSpeed).Subscribe(*this, [] {});
}

} // namespace Keldor::MakeFire
