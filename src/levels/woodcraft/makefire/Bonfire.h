/*
 * Wraps two independent particle systems, so that smoke and fire can be switched separately.
 */
#pragma once

#include "engine/particles/ParticleSystem.h"

namespace Keldor::MakeFire {

/// The tinder's smoke and fire.
class Bonfire : public Component {
public:
    struct Definition {
        Ref<ParticleSystem> smokeParticle, fireParticle;
    };

    explicit Bonfire(Definition definition) : _definition(definition) {}

    // Asks the particle system itself instead of keeping a flag, which lets a caller skip a Play
    // or Stop that would change nothing.
    bool IsPlayingSmoke() const { return _definition.smokeParticle->IsEmitting(); }
    void PlaySmoke() { _definition.smokeParticle->Play(); }
    void StopSmoke() { _definition.smokeParticle->Stop(); }
    void PlayFire() { _definition.fireParticle->Play(); }
    void StopFire() { _definition.fireParticle->Stop(); }

private:
    Definition _definition;
};

} // namespace Keldor::MakeFire
