#pragma once

#include "engine/async/Observable.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

// Short forms for the levels' recurring chores.
namespace Keldor {

namespace IEnumerableExtensions {

template <class Source>
bool IsEmpty(const Source& source) {
    return std::begin(source) == std::end(source);
}

/// A shuffled copy.
template <class Source>
auto Shuffle(const Source& source, RandomGenerator& random = Random::Generator()) {
    std::vector<std::decay_t<decltype(*std::begin(source))>> shuffled(std::begin(source), std::end(source));
    for (int n = static_cast<int>(shuffled.size()); n >= 2; --n)
        std::swap(shuffled[random.Integer(0, n)], shuffled[n - 1]);
    return shuffled;
}

/// A random index below `count`; throws std::out_of_range when there is none.
int SampleIndex(std::size_t count);

/// One random element; throws std::out_of_range when there is none.
template <class Source>
auto Sample(const Source& source) {
    return *std::next(std::begin(source), SampleIndex(std::distance(std::begin(source), std::end(source))));
}

/// `action` takes the element, or the element and its index.
template <class Source, class Action>
Source& ForEach(Source& source, Action action) {
    [[maybe_unused]] int index = 0;
    for (auto&& element : source) {
        if constexpr (std::is_invocable_v<Action&, decltype(element), int>)
            action(element, index++);
        else
            action(element);
    }
    return source;
}

} // namespace IEnumerableExtensions

/// Copies of a vector with one component replaced: by a value, or by a function of the old one.
namespace VectorExtensions {

template <class Number, class Change>
constexpr Number Changed(Number old, Change change) {
    if constexpr (std::is_invocable_v<Change&, Number>)
        return change(old);
    else
        return change;
}

template <class Vector, class Change>
constexpr Vector X(Vector vector, Change change) {
    vector.x = Changed(vector.x, change);
    return vector;
}
template <class Vector, class Change>
constexpr Vector Y(Vector vector, Change change) {
    vector.y = Changed(vector.y, change);
    return vector;
}
template <class Vector, class Change>
constexpr Vector Z(Vector vector, Change change) {
    vector.z = Changed(vector.z, change);
    return vector;
}

} // namespace VectorExtensions

namespace TransformExtensions {

/// Moves and turns `transform` to the world pose that `dest` has now.
Sequence DOSync(Transform& transform, const Transform& dest, float duration, bool snapping = false);

} // namespace TransformExtensions

namespace SceneObjectExtensions {

/// The arguments are for the component's constructor, should one be added.
template <class T, class... Args>
T& GetOrAddComponent(SceneObject& object, Args&&... args) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>(std::forward<Args>(args)...);
}
using Keldor::Destroy;

} // namespace SceneObjectExtensions

namespace ComponentExtensions {

template <class T, class... Args>
T& AddComponent(const Component& component, Args&&... args) {
    return component.GetObject().AddComponent<T>(std::forward<Args>(args)...);
}
template <class T, class... Args>
T& GetOrAddComponent(const Component& component, Args&&... args) {
    return SceneObjectExtensions::GetOrAddComponent<T>(component.GetObject(), std::forward<Args>(args)...);
}
using Keldor::Destroy;

} // namespace ComponentExtensions

namespace TweenExtensions {

/// Emits once, when the tween completes, or at once if it has ended already or played to its end in a sequence that
/// still runs. Each subscription replaces the tween's
/// completion callback, and a tween that is killed afterwards never emits.
Observable<> OnCompleteAsObservable(const Tween& tween);

} // namespace TweenExtensions

namespace IObservableExtensions {

/// A token that is cancelled by the stream's first value, or, without `useFirstValue`, by its completion. The watch
/// ends with `owner`.
template <class T>
CancellationToken ToCancellationToken(const Observable<T>& stream, bool useFirstValue, const Owner& owner) {
    const CancellationSource source;
    const auto cancel = [source] { source.Cancel(); };
    if (useFirstValue)
        stream.First().Subscribe(owner, cancel);
    else
        stream.Subscribe(owner, [] {}, cancel);
    return source.Token();
}

} // namespace IObservableExtensions

} // namespace Keldor
