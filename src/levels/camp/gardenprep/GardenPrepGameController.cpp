/*
 * Runs the tilling: in each frame of play the finger gives the hoe a target, and the hoe's actual
 * position decides whether another soil mark is laid. Progress arrives separately, through
 * checkpoint events subscribed at creation. The win changes the state, which ends both the
 * steering and the marks.
 */
#include "levels/camp/gardenprep/GardenPrepGameController.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "levels/camp/TakeIntoHand.h"
#include "levels/camp/gardenprep/GardenPrepHoeController.h"
#include "platform/Haptics.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::GardenPrep {

void GardenPrepGameController::OnCreate() {
    for (const Ref<CheckpointController>& checkpoint : _parts.allCheckpoints)
        checkpoint->OnCleared().Subscribe(*this, [this] { onCheckpointCleared(); });
}

void GardenPrepGameController::OnStart() {
    _currentState = State::Playing;
    _parts.tutorialController->Show();
    _lastHoePosition = _parts.hoeController->GetTransform().Position();
}

void GardenPrepGameController::OnUpdate() {
    if (_currentState != State::Playing)
        return;
    _hapticCounter += 1;
    followFinger();
    if (Distance(_parts.hoeController->GetTransform().Position(), _lastHoePosition) > MarkSpacing)
        layMark();
}

void GardenPrepGameController::followFinger() {
    if (!Input::IsHeld())
        return;
    for (const RayHit& hit : GardenChores::HitsUnderFinger(*_parts.playerCamera))
        if (hit.collider->Name() == "TouchCollider")
            _parts.hoeController->MoveTo(hit.point);
}

void GardenPrepGameController::layMark() {
    SceneObject& stencil = *_parts.stencilTemplate;
    SceneObject& mark = Clone(stencil, stencil.GetTransform().Parent());
    const Vector3 hoe = _parts.hoeController->GetTransform().Position();
    mark.GetTransform().SetPosition(hoe + Vector3{0, MarkHeight, 0});
    mark.SetActive(true);
    // Kept without MarkHeight: a stored point 0.15 above the hoe would always be further off than
    // MarkSpacing, and a mark would be laid in every frame.
    _lastHoePosition = hoe;
    ++_markCount;
}

void GardenPrepGameController::onCheckpointCleared() {
    _checkpointsReached += 1;
    // With 20 checkpoints the 16th clear wins. The cast keeps the sum signed: with 3 the limit is
    // -1 and the first clear wins, where an unsigned size would wrap round to a huge number.
    if (_checkpointsReached >= static_cast<int>(_parts.allCheckpoints.size()) - UnclearedCheckpoints) {
        _parts.grassLayer->SetActive(false);
        _currentState = State::Win;
        _parts.hoeController->SetWin();
    }
    // A clear that comes too soon gives no pulse and leaves the counter running.
    if (_hapticCounter >= HapticFrames) {
        _hapticCounter = 0;
        Haptics::Play(HapticPattern::MediumImpact);
    }
}

} // namespace Keldor::GardenPrep
