#pragma once

#include "engine/async/Subject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Curve.h"

namespace Keldor {

/// "In" is the arrival at the new camera and "out" the departure from the old: EaseIn arrives softly, HardIn at speed.
enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2;
    /// For BlendStyle::Custom: from 0 to 1, over a time from 0 to 1.
    std::shared_ptr<const Curve> curve;
    bool operator==(const CameraBlend&) const = default;
};

/// The blend between two virtual cameras, by the names of their objects.
struct CustomBlend {
    static constexpr const char* AnyCamera = "*";

    std::string from, to;
    CameraBlend blend;
    bool operator==(const CustomBlend&) const = default;
};

/// Makes the camera on its object show the live one of its virtual cameras, blending from one to the next.
///
/// Until it first runs, even while disabled, the camera stands where it is going to begin, so that a flight can aim
/// there. Disabled later, it leaves the camera where it is.
class CameraBrain : public Component {
public:
    using BlendTable = std::optional<std::vector<CustomBlend>>;

    struct Definition {
        CameraBlend defaultBlend;
        /// The first entry with both names wins; failing that, the first that fits through AnyCamera.
        BlendTable customBlends;
    };

    explicit CameraBrain(Definition definition);

    Camera& OutputCamera() const;
    /// As of its last update; null when there is none.
    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _transition.has_value(); }
    /// Emits in every frame in which it is enabled, after it has placed the camera.
    Observable<> Updated() const { return _updated.AsObservable(); }

    const CameraBlend& DefaultBlend() const { return _definition.defaultBlend; }
    void SetDefaultBlendTime(float seconds) { _definition.defaultBlend.time = seconds; }
    BlendTable& CustomBlends() { return _definition.customBlends; }
    const BlendTable& CustomBlends() const { return _definition.customBlends; }

    void OnStage(Stage stage) override;
    void OnDisable() override { _transition.reset(); }

private:
    friend class VirtualCamera;

    struct View {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 0;
    };
    struct Transition {
        CameraBlend blend;
        View from;
        /// While it is there the blend starts from its moving view; none when another blend was interrupted.
        Ref<VirtualCamera> fromCamera;
        float elapsed = 0;
    };

    static View viewOf(const VirtualCamera& camera);
    void join(VirtualCamera& camera);
    void leave(VirtualCamera& camera);
    void standAtOpeningView();
    VirtualCamera* bestCamera() const;
    CameraBlend blendBetween(const std::string& from, const std::string& to) const;
    void switchTo(VirtualCamera* next);
    View advanceTransition(const View& to);
    void show(const View& view);

    Definition _definition;
    std::vector<Ref<VirtualCamera>> _cameras;
    Ref<VirtualCamera> _live;
    std::optional<std::string> _liveName;
    std::optional<Transition> _transition;
    View _shown;
    bool _hasRun = false;
    Subject<> _updated;
};

} // namespace Keldor
