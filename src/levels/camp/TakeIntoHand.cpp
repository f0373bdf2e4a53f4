/*
 * Shared touch and pick-up helpers for the garden chores: a ray through the finger, a press test
 * built on it, and an awaited sequence that brings a tool to the hand.
 */
#include "levels/camp/TakeIntoHand.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "framework/Extensions.h"

namespace Keldor::GardenChores {

std::vector<RayHit> HitsUnderFinger(const Camera& camera) {
    /// Metres; far beyond the plot.
    constexpr float RayLength = 1000;
    return Physics::RaycastAll(camera.ScreenPointToRay(Input::Position()), RayLength);
}

bool IsPressedOn(const Camera& camera, std::string_view name) {
    if (!Input::IsPressed())
        return false;
    for (const RayHit& hit : HitsUnderFinger(camera))
        if (hit.collider->Name() == name)
            return true;
    return false;
}

Task<> TakeIntoHandAsync(Transform& item, const Transform& hold, Camera& camera, CancellationToken token) {
    Transform& view = camera.GetTransform();
    // Read before the flight, so the pitch kept is the one at pick-up.
    const Vector3 angles = view.LocalEulerAngles();
    co_await TweenExtensions::OnCompleteAsObservable(Tween::Move(item, hold.Position(), FlyToHandSeconds))
        .FirstAsync(token);
    // Parented only after landing, so the item then turns with the view.
    item.SetParent(view);
    co_await TweenExtensions::OnCompleteAsObservable(
        Tween::LocalRotate(view, Vector3{angles.x, 0, 0}, StraightenSeconds))
        .FirstAsync(token);
}

} // namespace Keldor::GardenChores
