#pragma once

#include "engine/async/Task.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Keldor {
class Camera;
}

namespace Keldor::Day {

/// What the flights keep clear of besides the terrain, which has no collider of its own: a box around each palm, bush
/// and rock. The island fills it for the run.
struct Airspace {
    std::vector<Bounds> obstacles;
};

/// Moves the view from one camera to another: at once, or by flying a camera of its own between them.
class DayTransition {
public:
    explicit DayTransition(Ref<Camera> transitionCamera) : _transitionCamera(transitionCamera) {}

    /// Ends when `nextCamera` is in view. With ads, a flight stops half-way for an interstitial.
    Task<> Transit(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isImmediately, bool isWithAds);

    /// Told each camera that comes into view; may be null.
    std::function<void(Camera&)> OnCameraChanged;

private:
    Task<> switchTask(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isWithAds);
    Task<> flyTask(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isWithAds);
    void report(Camera& camera) const;

    Ref<Camera> _transitionCamera;
};

} // namespace Keldor::Day
