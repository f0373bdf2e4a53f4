/*
 * Measures frame rates and drives small test scenes. The meter counts frames until its interval
 * has passed, emits three texts and starts a new interval, while the lowest and highest values
 * carry on.
 */
#include "services/debug/Diagnostics.h"

#include "day/ManModel.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "services/debug/DebugOptions.h"
#include "ui/UIManager.h"

namespace Keldor {

void FrameRateMeter::OnEnable() {
    _prevTime = Time::RealNow();
    _frameCount = 0;
}

void FrameRateMeter::OnUpdate() {
    ++_frameCount;
    const float seconds = static_cast<float>(Time::RealNow() - _prevTime);
    if (seconds < _refreshRate)
        return;
    // Divides by the time that really passed, which is at least the interval: 31 frames in 0.5
    // seconds give 62.
    const float fps = _frameCount / seconds;
    _minFps = Min(_minFps, fps);
    _maxFps = Max(_maxFps, fps);
    _frameRate.Emit(fmt::format("FPS {:.0f}", fps));
    _minFrameRate.Emit(fmt::format("MIN {:.0f}", _minFps));
    _maxFrameRate.Emit(fmt::format("MAX {:.0f}", _maxFps));
    OnEnable();
}

namespace Ta1 {

Ta1::Ta1(UICompleteCommonController& ui) : _ui(ui) {}

void Ta1::OnUpdate() {
    constexpr int Pay = 100;
    // The flag is only touched while the input is held, so the first press sets it and later ones
    // do nothing.
    if (Input::IsHeld() && !std::exchange(_hasShown, true)) {
        UIManager::GetUIConfetti().PlayBig();
        _ui->ShowAsync(UICompleteCommonController::Type::Wood, "TEST", Pay).Detach(*this);
    }
    if (Input::IsKeyPressed("R"))
        DebugOptions::Reload();
}

SkinScreenshot::SkinScreenshot(ManModel& manModel) : _manModel(manModel) {}

} // namespace Ta1
} // namespace Keldor
