/*
 * Plays the flight of collected icons, with the count-up and the vibration that can follow it. A
 * play dresses the icons, lets the animator burst them at the departure point, then hands them to
 * tweens that start at random moments. Callers await the flight and the count-up one after the
 * other, while the pulses run on unattended.
 */
#include "ui/UIAcquired.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/Haptics.h"

namespace Keldor {
namespace {

// Together these bound a play: 0.5 of burst, at most 0.4 of waiting and 0.5 of flight, so about
// 1.4 seconds.
constexpr float BurstSeconds = 0.5f, LatestStartSeconds = 0.4f, FlightSeconds = 0.5f;
constexpr int PulseCount = 3;
constexpr float PulseSeconds = 0.1f;

/// The pulses belong to no object: they end with the run.
struct PulseOwner {
    Lifetime lifetime;
};

Task<> pulseTask() {
    for (int i = 0; i < PulseCount; ++i) {
        // The pulses fall at about 0, 0.1 and 0.2 seconds.
        Haptics::Play(HapticPattern::MediumImpact);
        co_await Delay(PulseSeconds);
    }
}

} // namespace

void UIAcquired::OnCreate() {
    // One that was built inactive is only created by its first play.
    GetObject().SetActive(_hasPlayed);
}

Task<> UIAcquired::PlayAsync(Type type, Vector3 departure, Vector3 destination) {
    for (const Ref<Image>& part : _definition.parts)
        part->SetSprite(type == Type::Wood ? _definition.woodSprite : _definition.cottonSprite);
    // Must be set before the activation: a first activation runs OnCreate, which would otherwise
    // switch the object off again.
    _hasPlayed = true;
    GetObject().SetActive(true);
    const Ref<Animator> animator = _definition.animator;
    animator->GetTransform().SetPosition(departure);
    animator->SetEnabled(true);
    animator->Play("Play");
    animator->Evaluate();
    co_await Delay(BurstSeconds, DestroyToken());
    // The animator scatters the icons, so it has to be off before the tweens move them, or both
    // would drive the same positions.
    animator->SetEnabled(false);

    std::vector<Task<>> flights;
    for (const Ref<Image>& part : _definition.parts)
        flights.push_back(flyTask(part, destination));
    const Ref<SceneObject> object = GetObject();
    co_await WhenAll(std::move(flights));
    // Each flight hides its own icon on arrival; the object that holds the play goes off only
    // after the last one.
    object->SetActive(false);
}

Task<> UIAcquired::flyTask(Ref<Image> part, Vector3 destination) {
    const CancellationToken token = DestroyToken();
    co_await Delay(Random::Range(0, LatestStartSeconds), token);
    Tween::Move(part->GetTransform(), destination, FlightSeconds);
    co_await Delay(FlightSeconds, token);
    part->GetObject().SetActive(false);
}

Task<> UIAcquired::PlayCountUpAsync(Ref<Label> label, int before, int after, float duration) {
    Tween::Int(*label, before, after, duration, [label](int count) { label->SetNumber(count); });
    // Waits for the tween's length instead of the tween itself, and is cancelled with the label.
    co_await Delay(duration, label->DestroyToken());
}

void UIAcquired::PlayHaptic() {
    pulseTask().Detach(Service<PulseOwner>().lifetime);
}

} // namespace Keldor
