#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class Animator;
} // namespace Keldor

namespace Keldor::GardenHarvest {

/// A ripe cotton plant: touched, it shakes, its cotton flies into the shell and the plant flies off.
class HarvestPlantController : public Component {
public:
    struct Definition {
        /// Where the cotton goes.
        Ref<Transform> coconutDropTransform;
        std::vector<Ref<SceneObject>> allCotton;
    };

    /// Seconds from the touch to the cotton's flight.
    static constexpr float CottonDelay = 0.25f;
    /// Seconds that the first cotton flies, at least, and between the arrivals of two plants' cotton, and of one
    /// plant's cotton objects.
    static constexpr float FlightSeconds = 1.5f, PlantSpacing = 0.2f, CottonSpacing = 0.2f;
    /// How far a ball of cotton may land from the drop point along each axis.
    static constexpr float DropScatter = 0.1f;
    /// Where the plant flies off to, from its own place, and in how many seconds.
    static constexpr Vector3 FlyOffOffset{-5, 3, 0};
    static constexpr float FlyOffSeconds = 3;

    explicit HarvestPlantController(Definition definition) : _definition(std::move(definition)) {}

    void OnHit();
    /// The real time, in seconds since start-up, at which the latest plant's cotton arrives; 0 before any.
    static float ArrivalTime();

    void OnFirstFrame() override;

private:
    Routine cottonRoutine();

    Definition _definition;
    Ref<Animator> _animator;
    Ref<Collider> _collider;
};

} // namespace Keldor::GardenHarvest
