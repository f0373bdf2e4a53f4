#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

class ManModel;
class UICompleteCommonController;

/// Reports the frame rate with its lowest and highest, as texts. It switches its object off at its first frame, and
/// measures only if that is switched on again.
class FrameRateMeter : public Component {
public:
    using FrameRateMeterEvent = Subject<std::string>;

    explicit FrameRateMeter(float refreshRatePerSec) : _refreshRate(1 / refreshRatePerSec) {}

    Observable<std::string> OnUpdateFrameRate() const { return _frameRate.AsObservable(); }
    Observable<std::string> OnUpdateMinFrameRate() const { return _minFrameRate.AsObservable(); }
    Observable<std::string> OnUpdateMaxFrameRate() const { return _maxFrameRate.AsObservable(); }

    void OnEnable() override;
    void OnFirstFrame() override { GetObject().SetActive(false); }
    void OnUpdate() override;

private:
    FrameRateMeterEvent _frameRate, _minFrameRate, _maxFrameRate;
    float _refreshRate; ///< Seconds between reports.
    double _prevTime = 0;
    int _frameCount = 0;
    float _minFps = Infinity, _maxFps = 0;
};

namespace Ta1 {

/// The complete screen's test scene: the first press shows it, and the key R loads the scene again.
class Ta1 : public Component {
public:
    static constexpr const char* SceneName = "Ta1";

    explicit Ta1(UICompleteCommonController& ui);

    void OnUpdate() override;

private:
    Ref<UICompleteCommonController> _ui;
    bool _hasShown = false;
};

/// Marks the model of the test scene in which skins are photographed.
class SkinScreenshot : public Component {
public:
    static constexpr const char* SceneName = "SkinScreenshot";

    explicit SkinScreenshot(ManModel& manModel);

private:
    Ref<ManModel> _manModel;
};

} // namespace Ta1
} // namespace Keldor
