/*
 * Holds the helpers that need no template: a random index, a tween to another transform's pose,
 * and a stream for a tween's completion.
 */
#include "framework/Extensions.h"

#include <stdexcept>

namespace Keldor {

int IEnumerableExtensions::SampleIndex(std::size_t count) {
    if (count == 0)
        throw std::out_of_range("An empty sequence has no element to pick.");
    // The upper bound is exclusive: a count of 3 gives 0, 1 or 2.
    return Random::Integer(0, static_cast<int>(count));
}

Sequence TransformExtensions::DOSync(Transform& transform, const Transform& dest, float duration, bool snapping) {
    return Sequence(transform)
        .Then(Tween::Move(transform, dest.Position(), duration, snapping))
        .With(Tween::Rotate(transform, dest.Rotation(), duration));
}

Observable<> TweenExtensions::OnCompleteAsObservable(const Tween& tween) {
    return Observable<>([tween](Observer<> observer) {
        if (tween.IsActive() && !tween.IsComplete())
            tween.OnComplete([observer] { observer.EmitLast(); });
        else
            observer.EmitLast();
    });
}

} // namespace Keldor
