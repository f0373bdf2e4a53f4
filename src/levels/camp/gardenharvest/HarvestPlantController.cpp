/*
 * Plays a touched plant's send-off: a shake, a short pause, then its cotton's flight to the drop
 * point and its own departure. All plants book their cotton against one shared arrival time, so
 * plants picked in quick succession deliver in turn.
 */
#include "levels/camp/gardenharvest/HarvestPlantController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Keldor::GardenHarvest {
namespace {

/// Shared by every plant for the whole run, and never reset: an old value is earlier than any new arrival.
struct CottonArrival {
    double time = 0;
};

} // namespace

float HarvestPlantController::ArrivalTime() {
    return static_cast<float>(Service<CottonArrival>().time);
}

void HarvestPlantController::OnFirstFrame() {
    _animator = GetObject().GetComponent<Animator>();
    _collider = GetObject().GetComponent<Collider>();
}

void HarvestPlantController::OnHit() {
    if (_animator)
        _animator->Play("Shake");
    // Disabled at once, so that a finger still held does not hit this plant again.
    if (_collider)
        _collider->SetEnabled(false);
    StartRoutine(*this, cottonRoutine());
}

Routine HarvestPlantController::cottonRoutine() {
    co_yield Rest::Seconds(CottonDelay);
    const double now = Time::RealNow();
    double& arrival = Service<CottonArrival>().time;
    // A first plant at second 10 books 11.5; one at 10.1 gets the later of 11.7 and 11.6, so 11.7.
    // After a long gap the flight time decides: at 20 it is 21.5.
    arrival = arrival == 0 ? now + FlightSeconds : std::max(arrival + PlantSpacing, now + FlightSeconds);
    Transform& drop = *_definition.coconutDropTransform;
    for (std::size_t k = 0; k < _definition.allCotton.size(); ++k) {
        SceneObject& cotton = *_definition.allCotton[k];
        cotton.GetTransform().SetParent(drop);
        // The draw lies between 0 and 0.2, so the offset lies between -0.1 and 0.1.
        const Vector3 to = drop.Position() + Vector3::One * (DropScatter - Random::Range(0, 2 * DropScatter));
        // Booked for 11.7 at second 10.1, the first ball flies 1.6 seconds and the second 1.8.
        const float seconds = static_cast<float>(arrival - now) + CottonSpacing * static_cast<float>(k);
        const Ref<SceneObject> landing = cotton;
        Tween::Move(cotton.GetTransform(), to, seconds).OnComplete([landing] {
            // The cotton may be destroyed while it is in flight.
            if (!landing)
                return;
            if (auto* body = landing->GetComponent<RigidBody>())
                body->SetKinematic(false);
            if (auto* collider = landing->GetComponent<Collider>())
                collider->SetEnabled(true);
        });
    }
    Tween::LocalMove(GetTransform(), GetTransform().Position() + FlyOffOffset, FlyOffSeconds);
}

} // namespace Keldor::GardenHarvest
