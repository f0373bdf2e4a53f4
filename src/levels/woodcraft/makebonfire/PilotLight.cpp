/*
 * Hands the flame to physics and then announces the drop, so that listeners find the body already
 * released.
 */
#include "levels/woodcraft/makebonfire/PilotLight.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"

namespace Keldor::MakeBonfire {

void PilotLight::Drop() {
    _definition.rigidbody->Release();
    _dropped.Emit();
}

void Bonfire::PlayParticle() {
    _definition.particle->Play();
}

} // namespace Keldor::MakeBonfire
