/*
 * Cuts the fruit at the knife's plane, throws the slice off and makes the rest the next target.
 * The cutter reports back through an event, which parts the pieces, and through a callback, which
 * rebuilds the fruit and announces the result. In both, piece 0 is the rest and piece 1 the slice,
 * and it is their parents that are moved.
 */
#include "levels/woodcraft/peelfruit/FruitCutter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "platform/Haptics.h"

namespace Keldor::PeelFruit {

using namespace MeshCutter;

void AddShell(SceneObject& piece) {
    constexpr float Bounce = 0.2f;
    // A piece without a mesh renderer gets no collider.
    if (const auto* renderer = piece.GetComponent<MeshRenderer>())
        piece.AddComponent<Collider>({.shape = ColliderShape::Convex{renderer->GetMesh()}, .bounce = Bounce});
}

void FruitCutter::OnFirstFrame() {
    _cutter = GetObject().GetComponent<Cutter>();
    _cutter->OnCutted.Subscribe(*this, [this](const Cutter::Result& result) { onCuttedHandler(result); });
    _parts.target->SetCutMaterial(_parts.cutMaterial);
    const Transform& fruit = _parts.target->GetTransform();
    // Kept in local space, for each later rest to be put back to the same pose under the fruit's
    // parent.
    _fruitStartPos = fruit.LocalPosition();
    _fruitStartRotation = fruit.LocalRotation();
    _fruitStartScale = fruit.LocalScale();
}

void FruitCutter::Cut() {
    // The flag stays set until cuttedHandler clears it, so a call in between skips the cutter and
    // only plays the effects.
    if (!std::exchange(_isCutting, true)) {
        const Ref<FruitCutter> self = this;
        _cutter->Cut(
            _parts.target.Get(), GetTransform().Position(), -GetTransform().Up(),
            [self](bool success, const Pieces& pieces, const CutterPlane&, const std::any&) {
                // The pieces may come after the knife is gone, so the reference is checked before
                // use.
                if (self)
                    self->cuttedHandler(success, pieces);
            },
            GetObject().Name());
    }
    _parts.sliceEffect->Play();
    Haptics::Play(HapticPattern::MediumImpact);
    flyCutEffect();
}

void FruitCutter::SwitchToHorizontal() {
    GetTransform().SetLocalRotation({});
}

void FruitCutter::flyCutEffect() {
    SceneObject& copy = Clone(_parts.cutEffectTemplate->GetObject(), _parts.cutEffectTemplate->GetTransform().Parent());
    copy.GetTransform().SetLocalPosition(Vector3::Zero);
    Tween::LocalMove(copy.GetTransform(), CutEffectFlight, CutEffectSeconds);
    copy.SetActive(true);
}

void FruitCutter::onCuttedHandler(const Cutter::Result& result) {
    if (result.pieces.size() < 2)
        return;
    result.pieces[0]->GetTransform().Parent()->Translate(Vector3::Down * PartingStep);
    result.pieces[1]->GetTransform().Parent()->Translate(Vector3::Up * PartingStep);
}

void FruitCutter::cuttedHandler(bool success, const Pieces& pieces) {
    // Cleared before the result is announced, on failure too, so that the next cut can start.
    _isCutting = false;
    if (!success || pieces.size() < 2) {
        OnSliceComplete.Emit(nullptr);
        return;
    }

    SceneObject& slice = *pieces[1];
    Transform& sliceParent = *slice.GetTransform().Parent();
    AddShell(slice);
    sliceParent.GetObject().AddComponent<RigidBody>({.velocity = SliceVelocity});
    sliceParent.SetParent(*_parts.fruitParent);
    // The scale is set again after the change of parent; position and rotation are left, so that
    // the slice falls from where it was cut.
    sliceParent.SetLocalScale(_fruitStartScale);

    SceneObject& rest = *pieces[0];
    Transform& restParent = *rest.GetTransform().Parent();
    // Makes the rest cuttable, with the same inside on its next cut face.
    auto& target = rest.AddComponent<CutterTarget>({.cutMaterial = _parts.cutMaterial, .mesh = rest.GetTransform()});
    restParent.GetObject().SetName("NewTargetParent");
    rest.SetName("NewTarget");
    restParent.SetParent(*_parts.fruitParent);
    restParent.SetLocalPosition(_fruitStartPos);
    restParent.SetLocalRotation(_fruitStartRotation);
    restParent.SetLocalScale(_fruitStartScale);
    // Replaced before the signal, so that a listener that asks for the target or cuts again gets
    // the new piece.
    _parts.target = target;
    OnSliceComplete.Emit(restParent);
}

} // namespace Keldor::PeelFruit
