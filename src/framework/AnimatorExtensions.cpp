/*
 * Starts a state and then polls the animator once a frame until its normalized time reaches 1.
 */
#include "framework/AnimatorExtensions.h"

#include <stdexcept>

namespace Keldor::AnimatorExtensions {

Task<> PlayAsync(Ref<Animator> animator, std::string stateName, int layer, float normalizedTime,
                 CancellationToken token) {
    if (layer != 0)
        throw std::out_of_range("An animator has only layer 0.");
    animator->Play(stateName, normalizedTime);
    co_await NextFrame(token);
    while (animator && animator->NormalizedTime() < 1)
        co_await NextFrame(token);
    // An animator lost during the wait ends the task as cancelled, not as played through.
    if (!animator)
        throw OperationCancelled();
}

} // namespace Keldor::AnimatorExtensions
