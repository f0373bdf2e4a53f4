/*
 * Holds the pieces of the assembly game: ghosts that light up, finished parts, loose materials and
 * the workpiece that matches them by key. A material remembers its pose at creation, gives it up
 * while carried and takes it back on a reset. Progress is not stored anywhere: a part counts as
 * fitted while its finished object is active.
 */
#include "levels/woodcraft/crafting/Workpiece.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Pointer.h"

namespace Keldor::Crafting {
namespace {

constexpr float RightingSeconds = 0.25f;

} // namespace

void PartSkeleton::OnCreate() {
    // Has to be read before the first highlight, since this is the colour that SetHighlight goes
    // back to.
    _originalColor = _definition.meshRenderer->GetMaterial().color;
}

void PartSkeleton::SetHighlight(bool highlight) {
    _highlight = highlight;
    Color& color = _definition.meshRenderer->GetMaterial().color;
    // The colour changes only if it is the opposite one of the pair, so a third colour stays. The
    // flag above is set regardless.
    if (color == (highlight ? _originalColor : _definition.highlightColor))
        color = highlight ? _definition.highlightColor : _originalColor;
}

bool PartSkeleton::Raycast(const Ray& ray) const {
    // Goes through all hits, not just the nearest, because the carried material or a fitted part
    // may be in front of the ghost.
    for (const RayHit& hit : Physics::RaycastAll(ray))
        if (hit.collider == _definition.collider)
            return true;
    return false;
}

Tween PartSubstance::PunchTween(float deltaScale, float duration) {
    return Tween::PunchScale(GetTransform(), Vector3::All(deltaScale), duration);
}

void DraggableMaterial::OnCreate() {
    _originalPosition = GetTransform().Position();
    _originalScale = GetTransform().LocalScale();
    if (_definition.model)
        _originalModelRotation = _definition.model->LocalRotation();
}

Observable<std::uint64_t> DraggableMaterial::OnPointerDownAsObservable() const {
    return _definition.eventTrigger->OnDown().Select([key = Key()](const PointerEvent&) { return key; });
}

Subscription DraggableMaterial::BeginDrag() {
    _isDragged = true;
    GetTransform().SetLocalScale(Vector3::One);
    setTrigger(true);
    if (_definition.model)
        Tween::LocalRotate(*_definition.model, Quaternion(), RightingSeconds);
    // The returned handle may outlive the material, hence the check before ending the drag.
    return Subscription([self = Ref(*this)] {
        if (self)
            self->EndDrag();
    });
}

void DraggableMaterial::EndDrag() {
    _isDragged = false;
    setTrigger(false);
}

void DraggableMaterial::ResetTransform() {
    GetTransform().SetPosition(_originalPosition);
    GetTransform().SetLocalScale(_originalScale);
    if (_definition.model) {
        // The righting turn takes 0.25 seconds. After a quicker drop it would still be running and
        // would turn the model away from the pose restored here.
        Tween::KillAll(*_definition.model);
        _definition.model->SetLocalRotation(_originalModelRotation);
    }
}

// The game calls this after the drag has ended, so the trigger setting made here is not undone by
// EndDrag.
void DraggableMaterial::Hide() {
    GetObject().SetActive(false);
    setTrigger(true);
    ResetTransform();
}

void DraggableMaterial::setTrigger(bool isTrigger) {
    if (_definition.collider)
        _definition.collider->SetTrigger(isTrigger);
}

void Workpiece::OnCreate() {
    for (const Ref<DraggableMaterial>& material : DraggableMaterials())
        if (!PartFor(*material))
            Log::Error("A material's key matches no part. workpiece={}, material={}", Name(), material->Name());
}

Part* Workpiece::PartFor(const DraggableMaterial& material) const {
    // The first match wins, so of two parts with the same key the later one is never returned.
    for (const Ref<Part>& part : Parts())
        if (part->Key() == material.Key())
            return part.Get();
    return nullptr;
}

// Checks the whole hierarchy's activity, so an inactive ancestor makes a part count as missing. A
// workpiece without parts is finished at once.
bool Workpiece::IsFinished() const {
    for (const Ref<Part>& part : Parts())
        if (!part->Substance().IsLocated())
            return false;
    return true;
}

} // namespace Keldor::Crafting
