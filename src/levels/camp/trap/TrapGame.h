#pragma once

#include "engine/animation/AnimationMixer.h"
#include "engine/tween/Tween.h"
#include "levels/camp/trap/Animal.h"

namespace Keldor {
class RigidBody;
class UITutorialControllerV2;
class VirtualCamera;
} // namespace Keldor

namespace Keldor::Trap {

/// The castaway, who holds the rope.
class Player : public Component {
public:
    struct Definition {
        Ref<AnimationMixer> animationMixer;
        ClipPtr idle;
        ClipTransition pull;
    };

    explicit Player(Definition definition) : _definition(std::move(definition)) {}

    MixerState PlayIdle();
    MixerState PlayPull();

    void OnFirstFrame() override { PlayIdle(); }

private:
    Definition _definition;
};

/// The end of the rope that is pulled.
class Rope : public Component {
public:
    struct Definition {
        Ref<RigidBody> rigidbody;
    };

    explicit Rope(Definition definition) : _definition(definition) {}

    /// Back along the body's forward, through physics.
    Tween PullTween(float distance, float duration) const;

private:
    Definition _definition;
};

/// The trapping phase: a basket propped over some bait, an animal that walks to it, and one tap to pull the rope.
class TrapGame : public Component {
public:
    struct Settings {
        /// Metres.
        float pullDistance = 0.6f;
        /// Seconds.
        float pullDuration = 0.25f;
        /// Progress that the animal must have passed before a tap counts.
        float minWaypointToPull = 0.5f;
        /// Seconds between the outcome and the end of the phase.
        float resultDelay = 1.5f;
    };

    struct Definition {
        Ref<VirtualCamera> camera;
        Ref<UITutorialControllerV2> tutorial;
        Ref<Player> player;
        Ref<AnimalController> animal;
        Animal::Type animalType = Animal::Type::Rabbit;
        /// The basket, its prop and the rope.
        Ref<SceneObject> trapGroup;
        /// Kinematic and weightless until the pull.
        Ref<RigidBody> basketRigidbody;
        Ref<Rope> rope;
        Settings settings;
    };

    explicit TrapGame(Definition definition) : _definition(std::move(definition)) {}

    VirtualCamera& GetCamera() const;
    const Settings& GetSettings() const { return _definition.settings; }
    const AnimalController& GetAnimal() const { return *_definition.animal; }
    Animal::Type AnimalType() const { return _definition.animalType; }
    void SetAnimalType(Animal::Type type);

    void Initialize(Animal::Type animalType);
    /// True when the animal is caught.
    Task<bool> MainLoopTask(CancellationToken token);
    void HideTrapGroup();

    void OnCreate() override { SetAnimalType(_definition.animalType); }

private:
    Task<> tutorialCueTask(CancellationToken token);
    Task<> tapTask(CancellationToken token);
    Task<> latePullTask(CancellationToken token);
    Task<bool> escapeTask(CancellationToken token);
    void pullRope();

    Definition _definition;
};

} // namespace Keldor::Trap
