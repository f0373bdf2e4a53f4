/*
 * Slices the target stick along the knife's plane and turns what is left into the next target. Two
 * callbacks share the work on a result: onCutted sets the pieces apart, and onSliced sends the
 * first off as a shaving and keeps the second as the stick. readyStick then turns that stick,
 * makes a spear of it and reports it through OnSliceComplete. The cutter and the stick's holder
 * are found on the first frame, so a cut can come only after that.
 */
#include "levels/camp/spearfishing/MyCutter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Build.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "levels/camp/spearfishing/SpearController.h"
#include "platform/Haptics.h"

namespace Keldor::SpearFishing {
namespace {

/// The pieces part by this much as they fall apart, and the shaving is lifted back as it flies.
constexpr float PartingHeight = 0.1f;
constexpr Vector3 ShavingVelocity{0, 1, -0.7f};
/// A shaving is gone once it has flown out of view.
constexpr float ShavingSeconds = 2;
/// Bark chips fly along the blade.
constexpr Vector3 BarkFlight{0.18f, 0, 0};
constexpr float BarkSeconds = 0.5f, BarkLifetime = 1.5f;
/// The stick turns between cuts, so that the next one takes another side.
constexpr float TurnDelay = 0.3f, TurnDegrees = 55, ReadyDelay = 0.15f;
/// The developer's keys: a turn of the stick, and the knife's pose for trying cuts.
constexpr float KeyTurnDegrees = -30;
constexpr Vector3 TryingAngles{0, -90, -75}, TryingMove{0.18f, 0, 0};
constexpr int GuideLinesEachSide = 10;
constexpr float GuideLength = 3;
constexpr Color GuideColor{1, 0, 0};

} // namespace

void MyCutter::OnFirstFrame() {
    _cutter = GetObject().GetComponent<MeshCutter::Cutter>();
    _cutter->OnCutted.Subscribe(*this, [this](const MeshCutter::Cutter::Result& result) { onCutted(result); });
    // Read while the target is still the first stick, because onSliced puts a new one in its
    // place. The position is kept in the holder's space, so that it can be turned into a world
    // height wherever the holder has gone.
    _stickHolder = _parts.target->GetTransform().Parent();
    _stickStartPos = _parts.target->GetTransform().LocalPosition();
}

void MyCutter::Cut() {
    cutAlongBlade();
    Haptics::Play(HapticPattern::MediumImpact);
    flyBark();
    if (_parts.knifeHand)
        _parts.knifeHand->Play("Stroke");
}

void MyCutter::cutAlongBlade() {
    // The result comes through a callback, which tests its reference to the knife first, so a
    // result that finds the knife gone is dropped.
    _cutter->Cut(
        _parts.target, GetTransform().Position(), -GetTransform().Up(),
        [self = Ref(this)](bool, const MeshCutter::Pieces& pieces, const MeshCutter::CutterPlane&, const std::any&) {
            if (self)
                self->onSliced(pieces);
        },
        GetObject().Name());
    if (_parts.sliceEffect)
        _parts.sliceEffect->Play();
}

// The template stays switched off and a copy is flown. The flight ends after 0.5 seconds and the
// copy is destroyed at 1.5, so the move is over before its object goes.
void MyCutter::flyBark() {
    if (!_parts.barkEffectTemplate)
        return;
    SceneObject& bark = Clone(*_parts.barkEffectTemplate, _parts.barkEffectTemplate->GetTransform().Parent());
    bark.GetTransform().SetLocalPosition(Vector3::Zero);
    Tween::LocalMove(bark.GetTransform(), BarkFlight, BarkSeconds);
    bark.SetActive(true);
    Destroy(bark, BarkLifetime);
}

void MyCutter::onCutted(const MeshCutter::Cutter::Result& result) {
    if (result.pieces.size() < 2)
        return;
    // The parents are moved and carry the pieces with them, so each piece must arrive with a
    // parent of its own.
    Transform& first = *result.pieces[0]->GetTransform().Parent();
    Transform& second = *result.pieces[1]->GetTransform().Parent();
    first.SetPosition(first.Position() + Vector3::Down * PartingHeight);
    second.SetPosition(second.Position() + Vector3::Up * PartingHeight);
}

void MyCutter::onSliced(const MeshCutter::Pieces& pieces) {
    // Nothing was cut, so the target stays as it was and can be cut again. The subscribers still
    // hear of it, by a null spear.
    if (pieces.empty()) {
        _onSliceComplete.Emit(nullptr);
        return;
    }
    if (pieces[0]) {
        SceneObject& shaving = *pieces[0];
        shaving.GetTransform().SetPosition(shaving.GetTransform().Position() + Vector3::Up * PartingHeight);
        shaving.AddComponent<RigidBody>({.velocity = ShavingVelocity});
        SceneObject& holder = *shaving.Parent();
        holder.GetTransform().SetParent(GetTransform());
        Destroy(holder, ShavingSeconds);
    }
    // A result that is not empty must hold at least two entries. The first may be null, which just
    // means no shaving, but the second has to be the remaining stick.
    SceneObject& stick = *pieces.at(1);
    stick.AddComponent<MeshCutter::CutterTarget>({.cutMaterial = _parts.cutMaterial, .mesh = stick.GetTransform()});
    // The old parent is read before the stick moves, since afterwards Parent() would give the
    // holder and the holder would be destroyed instead.
    SceneObject* oldParent = stick.Parent();
    stick.GetTransform().SetParent(_stickHolder.Get());
    if (oldParent)
        Destroy(*oldParent);
    // From here on cuts, Target() and MoveToHuntingPosition all work on the new stick.
    _parts.target = stick.GetComponent<MeshCutter::CutterTarget>();
    // The first stick's height as the holder stands now, which may have moved since.
    const float startHeight = _stickHolder->TransformPoint(_stickStartPos).y;
    const Vector3 at = stick.GetTransform().Position();
    stick.GetTransform().SetPosition({at.x, startHeight, at.z});

    const Vector3 angles = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({angles.x, angles.y, Random::Range(_parts.minRotation, _parts.maxRotation)});
    StartRoutine(*this, readyStick(stick));
}

// Reports the spear 0.45 seconds after the slice: 0.3 before the turn and 0.15 after it. The spear
// is put under the camera before the report, so subscribers can pose it in the camera's space at
// once.
Routine MyCutter::readyStick(Ref<SceneObject> stick) {
    co_yield Rest::Seconds(TurnDelay);
    Transform& turned = stick->GetTransform();
    // Multiplying from the left applies the turn about the stick's forward axis as it lies in the
    // world, so that axis keeps its direction and the stick rolls in place.
    turned.SetRotation(Quaternion::AngleAxis(TurnDegrees, turned.Forward()) * turned.Rotation());
    co_yield Rest::Seconds(ReadyDelay);
    _spearController = stick->AddComponent<SpearController>();
    stick->GetTransform().SetParent(_parts.personCamera.Get());
    _onSliceComplete.Emit(_spearController);
}

// Has to run before the spear is thrown or copied: SpearController looks up this collider and this
// body without testing for null, and a spare cloned earlier would lack both.
void MyCutter::MoveToHuntingPosition(Transform*) {
    SceneObject& stick = _parts.target->GetObject();
    const auto* renderer = stick.GetComponent<MeshRenderer>();
    const Mesh& mesh = *renderer->GetMesh();
    // Some meshes carry no stored bounds, and a box around empty bounds would meet nothing, so
    // they are computed then.
    const Bounds bounds = mesh.bounds.IsEmpty() ? mesh.ComputeBounds() : mesh.bounds;
    stick.AddComponent<Collider>({.shape = ColliderShape::Box::Around(bounds), .isTrigger = true});
    stick.AddComponent<RigidBody>({.isKinematic = true});
    if (_parts.tools)
        _parts.tools->SetActive(false);
}

void MyCutter::OnUpdate() {
    if (Build::IsDebug())
        developerKeys();
}

void MyCutter::developerKeys() {
    if (Input::IsKeyPressed("Z"))
        cutAlongBlade();
    if (Input::IsKeyPressed("1")) {
        Transform& stick = _parts.target->GetTransform();
        stick.SetLocalRotation(stick.LocalRotation() * Quaternion::Euler(0, 0, KeyTurnDegrees));
    }
    if (Input::IsKeyPressed("F")) {
        GetTransform().SetRotation(Quaternion::Euler(TryingAngles));
        // The step is taken along the rotation set just above, so the two lines cannot change
        // places.
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + GetTransform().LocalRotation() * TryingMove);
    }
}

void MyCutter::DrawGuides(GuidePen& pen) const {
    const Transform& knife = GetTransform();
    // The upper end is left out: i runs from -10 to 9, which at a spacing of 0.01 puts the lines
    // from -0.1 to 0.09 along the knife's right.
    for (int i = -GuideLinesEachSide; i < GuideLinesEachSide; ++i) {
        const Vector3 point = knife.Position() + knife.Right() * (i * GizmoDistance);
        pen.Line(knife.Position(), point, GuideColor);
        pen.Line(point, point + knife.Forward() * GuideLength, GuideColor);
    }
}

} // namespace Keldor::SpearFishing
