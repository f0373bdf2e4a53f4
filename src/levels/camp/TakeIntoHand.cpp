#include "levels/camp/TakeIntoHand.h"

#include "engine/camera/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/Extensions.h"

namespace Keldor::GardenChores {

Task<> TakeIntoHandAsync(Transform& item, const Transform& hold, Camera& camera, CancellationToken token) {
    Transform& view = camera.GetTransform();
    const Vector3 angles = view.LocalEulerAngles();
    co_await TweenExtensions::OnCompleteAsObservable(Tween::Move(item, hold.Position(), FlyToHandSeconds))
        .FirstAsync(token);
    item.SetParent(view);
    co_await TweenExtensions::OnCompleteAsObservable(
        Tween::LocalRotate(view, Vector3{angles.x, 0, 0}, StraightenSeconds))
        .FirstAsync(token);
}

} // namespace Keldor::GardenChores
