#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class ParticleSystem;
class RigidBody;
} // namespace Keldor

namespace Keldor::MakeBonfire {

/// The flame that the player lowers onto the wood.
class PilotLight : public Component {
public:
    struct Definition {
        /// Kinematic and without gravity, until it is dropped.
        Ref<RigidBody> rigidbody;
    };

    explicit PilotLight(Definition definition) : _definition(definition) {}

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    void Drop();
    Observable<> OnDropAsObservable() const { return _dropped.AsObservable(); }

private:
    Definition _definition;
    Subject<> _dropped;
};

class Bonfire : public Component {
public:
    struct Definition {
        Ref<ParticleSystem> particle;
    };

    explicit Bonfire(Definition definition) : _definition(definition) {}

    void PlayParticle();

private:
    Definition _definition;
};

} // namespace Keldor::MakeBonfire
