#pragma once

#include "engine/animation/AnimationMixer.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "framework/RangeFloat.h"

namespace Keldor::Trap {

/// One of the animals that walk to the bait: its model, clips and way.
class Animal : public Component {
public:
    enum class Type { Rabbit, Chicken, Crab };

    /// One walked stretch, and the rest at its end. The last of an animal's way is not walked: its end is where the
    /// animal flees to, at its speed.
    struct Waypoint {
        Ref<Transform> from, to;
        /// Metres a second.
        float moveSpeed = 1;
        /// Seconds.
        float idleDuration = 1;

        Vector3 From() const;
        Vector3 To() const;
    };

    struct Definition {
        Type type = Type::Rabbit;
        /// What is moved and turned.
        Ref<Transform> transform;
        Ref<AnimationMixer> animationMixer;
        ClipTransition idle, move, eat, run;
        /// The bait, which it carries off when it flees after eating; may be empty.
        Ref<Transform> food;
        /// Of the progress along the way, in which the falling basket catches it.
        RangeFloat catchableWaypointRange;
        std::vector<Waypoint> waypoints;
    };

    explicit Animal(Definition definition) : _definition(std::move(definition)) {}

    Type AnimalType() const { return _definition.type; }
    Transform& GetAnimalTransform() const;
    const RangeFloat& CatchableWaypointRange() const { return _definition.catchableWaypointRange; }
    const std::vector<Waypoint>& Waypoints() const { return _definition.waypoints; }

    void PlayIdle();
    void PlayMove();
    void PlayEat();
    void PlayRun();
    void HoldFoodIfExist();

private:
    Definition _definition;
};

/// Shows the animal of the chosen kind and walks it to the bait, or away.
class AnimalController : public Component {
public:
    struct Definition {
        /// One model for each kind.
        std::vector<Ref<Animal>> animals;
        Animal::Type type = Animal::Type::Rabbit;
        /// Seconds before it sets off.
        float startIdleDuration = 1;
    };

    explicit AnimalController(Definition definition) : _definition(std::move(definition)) {}

    Animal::Type Type() const { return _definition.type; }
    void SetType(Animal::Type type);
    /// i + t while it walks stretch i, t of the way along.
    float WaypointValue() const { return _waypointValue; }
    const RangeFloat& CatchableWaypointRange() const;

    /// At the start of its way, looking along it.
    void Initialize();
    /// To the bait, and through the meal.
    Task<> MoveTask(CancellationToken token);
    /// From where it is to the end of its way.
    Task<> RunAwayTask(CancellationToken token);
    void PlayIdle();
    void PlayEat();
    void HoldFood();

    void OnCreate() override { SetType(_definition.type); }

private:
    Task<> walkTask(Vector3 from, Vector3 to, float speed, std::function<void(float t)> onStep,
                    CancellationToken token);

    Definition _definition;
    Ref<Animal> _animal;
    float _waypointValue = 0;
};

/// The ground under a point, found by a ray from 5 above it; the point itself where there is no ground.
Vector3 Grounded(Vector3 point);

} // namespace Keldor::Trap
