#include "day/DayTransition.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "services/AdManager.h"

namespace Keldor::Day {
namespace {

constexpr float MetresPerSecond = 3, MinSeconds = 1, MaxSeconds = 3;
constexpr float Clearance = 0.5f, Lift = 1;

/// The points after the start: the way rises over terrain that lies between the two.
std::vector<Vector3> wayBetween(Vector3 from, Vector3 to) {
    const float distance = Distance(from, to);
    if (distance > 0 && Physics::SphereCast({from, (to - from) / distance}, Clearance, distance, Layer::Terrain))
        return {(from + to) / 2 + Vector3::Up * Lift, to};
    return {to};
}

} // namespace

Task<> DayTransition::Transit(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isImmediately, bool isWithAds) {
    return isImmediately ? switchTask(prevCamera, nextCamera, isWithAds) : flyTask(prevCamera, nextCamera, isWithAds);
}

Task<> DayTransition::switchTask(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isWithAds) {
    prevCamera->SetEnabled(false);
    nextCamera->SetEnabled(true);
    report(*nextCamera);
    _transitionCamera->SetEnabled(false);
    if (isWithAds)
        co_await AdManager::Instance().ShowInterstitialAsync();
}

Task<> DayTransition::flyTask(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isWithAds) {
    const Vector3 from = prevCamera->GetTransform().Position(), to = nextCamera->GetTransform().Position();
    _transitionCamera->GetTransform().SetPose(from, prevCamera->GetTransform().Rotation());
    _transitionCamera->SetFieldOfView(prevCamera->FieldOfView());
    prevCamera->SetEnabled(false);
    nextCamera->SetEnabled(false);
    _transitionCamera->SetEnabled(true);
    report(*_transitionCamera);
    co_await NextFrame();

    const float duration = Clamp(Distance(from, to) / MetresPerSecond, MinSeconds, MaxSeconds);
    Transform& flier = _transitionCamera->GetTransform();
    const Lifetime thisFlight;
    const Sequence flight =
        Sequence(thisFlight)
            .Then(
                Tween::MoveAlong(flier, wayBetween(from, to), duration, PathKind::CatmullRom).SetEase(Ease::InOutSine))
            .With(Tween::Rotate(flier, nextCamera->GetTransform().EulerAngles(), duration).SetEase(Ease::InOutSine))
            .With(Tween::FieldOfView(*_transitionCamera, nextCamera->FieldOfView(), duration).SetEase(Ease::InOutSine));
    co_await Delay(duration / 2);
    if (isWithAds) {
        flight.Pause();
        co_await AdManager::Instance().ShowInterstitialAsync();
        flight.Resume();
    }
    co_await Delay(duration / 2);

    nextCamera->SetEnabled(true);
    _transitionCamera->SetEnabled(false);
    report(*nextCamera);
}

void DayTransition::report(Camera& camera) const {
    if (OnCameraChanged)
        OnCameraChanged(camera);
}

} // namespace Keldor::Day
