#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {
class ParticleSystem;
}

namespace Keldor::GardenWater {

/// The can in the hand: it tilts and pours while the finger is on the plot.
class WateringCanController : public Component {
public:
    enum class State { Idle, Watering, Win };

    struct Definition {
        /// Local Euler angles while pouring.
        Vector3 wateringRotation;
        Ref<ParticleSystem> waterParticle;
    };

    explicit WateringCanController(Definition definition) : _definition(definition) {}

    void SetPosition(Vector3 position);
    void Water();
    void StopWatering();
    void SetWin();
    State CurrentState() const { return _currentState; }

private:
    Definition _definition;
    State _currentState = State::Idle;
};

/// A wet mark on the soil, which spreads as it soaks in.
class WaterDropController : public Component {
public:
    /// How much wider the mark grows, and in how many seconds.
    static constexpr float SpreadFactor = 8, SpreadSeconds = 1.25f;

    WaterDropController() = default;

    void SpawnAt(Vector3 position);
};

/// A seedling's spot, whose sprout shows once it has been watered.
class PlantController : public Component {
public:
    struct Definition {
        Ref<SceneObject> plant;
        Ref<Collider> collider;
    };

    static constexpr float SproutScale = 0.2f, SproutSeconds = 1.5f;

    explicit PlantController(Definition definition) : _definition(definition) {}

    void Water();
    bool IsWatered() const { return _watered; }

private:
    Definition _definition;
    bool _watered = false;
};

} // namespace Keldor::GardenWater
