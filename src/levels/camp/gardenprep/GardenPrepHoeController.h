#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class ParticleSystem;
class RigidBody;
} // namespace Keldor

namespace Keldor::GardenPrep {

/// The hoe: it glides after the finger within a rectangle, and throws up dirt while it moves.
class GardenPrepHoeController : public Component {
public:
    enum class State { Idle, Moving, Win };

    struct Definition {
        /// Offsets from the hoe's start, in world x and z; they become world bounds at creation.
        float minX = -1, maxX = 1, minZ = -1, maxZ = 1;
        Ref<ParticleSystem> dirtParticle;
    };

    /// The share of the way to the finger that the hoe goes each frame.
    static constexpr float FollowFraction = 0.3f;
    /// A shorter step than this, in metres, is standing still.
    static constexpr float StillStep = 0.001f;

    explicit GardenPrepHoeController(Definition definition) : _definition(definition) {}

    /// Towards that point, held within the rectangle and at the hoe's own height.
    void MoveTo(Vector3 position);
    void SetWin();
    State CurrentState() const { return _currentState; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void setDirt(bool isThrowing);

    Definition _definition;
    Vector3 _lerpToPos;
    State _currentState = State::Idle;
    bool _isThrowingDirt = false;
};

/// A weed, which the hoe knocks away.
class GardenPrepGrassController : public Component {
public:
    /// How hard the hoe knocks a weed away, from the hoe's position.
    static constexpr float ExplosionForce = 100, ExplosionRadius = 100;

    GardenPrepGrassController() = default;

    /// Raised when the weed is knocked away.
    Observable<> OnCut() const { return _onCut.AsObservable(); }

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<RigidBody> _rigidBody;
    Subject<> _onCut;
};

/// A hidden spot on the plot that the hoe must pass over.
class CheckpointController : public Component {
public:
    CheckpointController() = default;

    Observable<> OnCleared() const { return _onCleared.AsObservable(); }

    void OnTriggerEnter(Collider& other) override;

private:
    Subject<> _onCleared;
    bool _cleared = false;
};

} // namespace Keldor::GardenPrep
