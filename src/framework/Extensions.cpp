#include "framework/Extensions.h"

namespace Keldor {

Sequence TransformExtensions::DOSync(Transform& transform, const Transform& dest, float duration, bool snapping) {
    return Sequence(transform)
        .Then(Tween::Move(transform, dest.Position(), duration, snapping))
        .With(Tween::Rotate(transform, dest.Rotation(), duration));
}

Observable<> TweenExtensions::OnCompleteAsObservable(const Tween& tween) {
    return Observable<>([tween](Observer<> observer) {
        if (tween.IsActive())
            tween.OnComplete([observer] { observer.EmitLast(); });
        else
            observer.EmitLast();
    });
}

} // namespace Keldor
