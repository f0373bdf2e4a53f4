/*
 * Spends the trunk's chips one stroke at a time, then tips the upper part over. Each cut takes the
 * next chip by a running index that is not reset here.
 */
#include "levels/woodcraft/cuttingdown/Tree.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "framework/Extensions.h"

namespace Keldor::CuttingDown {

void WoodChip::BlowAway() {
    _parts.rigidbody->Release();
    _parts.collider->SetEnabled(true);
    _parts.rigidbody->AddForce(-GetTransform().Forward() * _parts.force, ForceMode::Impulse);
}

Task<> Tree::ProceedCutTask(CancellationToken token) {
    constexpr float ShudderSeconds = 0.2f;
    _parts.cutEffect->Play();
    // Strokes beyond the last chip still play the effect and the shudder: with 5 chips, a sixth
    // stroke leaves the index at 5.
    if (_targetChipIndex < std::ssize(_parts.woodChips))
        _parts.woodChips[_targetChipIndex++]->BlowAway();
    const Tween shudder = Tween::PunchScale(GetTransform(), Vector3::All(_parts.cutImpactScale), ShudderSeconds);
    co_await TweenExtensions::OnCompleteAsObservable(shudder).FirstAsync(token);
}

void Tree::HideAllChips() {
    for (const Ref<WoodChip>& chip : _parts.woodChips)
        chip->GetObject().SetActive(false);
}

void Tree::LayDownUpperPart() {
    const Vector3 pushPoint = _parts.forcePosition->Position();
    // Released before the push, since a kinematic body does not react to forces.
    _parts.rigidbody->Release();
    _parts.rigidbody->AddForceAtPosition((GetTransform().Position() - pushPoint).Normalized() * _parts.force,
                                         pushPoint);
}

} // namespace Keldor::CuttingDown
