/*
 * Lets the player write on the ground with stones until a button ends the round. Entering the Game
 * state makes a new stone area and starts the write loop, which lays stones under a held finger
 * and watches two flags that the button handlers set. The loop itself then changes the state, so
 * it has stopped before Retry or Success begins. Retry clears the stones and leads back to Game,
 * while Success moves the camera and marks the level completed.
 */
#include "levels/camp/sos/SosGameController.h"

#include "day/ManModel.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/DataNode.h"
#include "engine/physics/Physics.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/Extensions.h"
#include "framework/GlobalObjectManager.h"
#include "platform/Haptics.h"
#include "services/AdManager.h"

namespace Keldor::Sos {
namespace {

constexpr int FramesPerStone = 2, StonesBeforeNext = 10;
constexpr float RayLength = 20;
constexpr float PlainFinishSeconds = 1, AnimatedFinishSeconds = 3;
/// A finger held still lays stone after stone on one spot. Once a patch of ground, a third of a stone across, holds a
/// second's stones, the heap looks as it will however many follow, so later stones there are counted but not drawn: a
/// long hold then costs no more drawing than a short one.
constexpr int StonesSeenInAPatch = 30;
constexpr float PatchesAcrossAStone = 3;

} // namespace

SosData::SosData(const DataNode& node)
    : message(node["Message"].String()), isWithFinishAnimation(node["IsWithFinishAnimation"].BoolOr(false)) {}

void SosGameController::OnAwake() {
    _levelData = &LevelDataAs<SosData>();
    // Stones of an earlier level outlast it through the registry, so they go before this level
    // registers its own under the same name.
    GlobalObjectManager::Instance().DestroyTransform(GlobalObjectName::Sos);
    _parts.player->GetObject().SetActive(false);
    _parts.ui->SetActive(false);

    _parts.nextButton->Clicks().Subscribe(*this, [this] { _isNextClick = true; });
    _parts.nextButton->GetObject().SetActive(false);
    _parts.retryButton->Clicks().Subscribe(*this, [this] { _isRetryClick = true; });

    _stateMachine.RegisterAction(State::None, {});
    _stateMachine.RegisterAction(State::Game, [this] { enterGame(); });
    _stateMachine.RegisterAction(State::Retry, [this] { retryTask().Detach(*this); });
    _stateMachine.RegisterAction(State::Success, [this] { successTask().Detach(*this); });
}

void SosGameController::OnUpdate() {
    _stateMachine.Update(Time::Delta());
}

Camera& SosGameController::GetMainCamera() const {
    return *_parts.camera;
}

void SosGameController::enterGame() {
    const MeshRenderer& stone = *_parts.stoneTemplate;
    _stoneArea = SceneObject::Create("StoneArea")
                     .AddComponent<InstancedRenderer>({.mesh = stone.GetMesh(), .materials = stone.Materials()});
    GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::Sos, _stoneArea->GetTransform());
    // The counts belong to the previous area. If kept, they would stop stones from being drawn on
    // patches that are empty again.
    _stonesInPatch.clear();

    // The click that ended the last round has left its flag set, and would end this round at the
    // loop's first pass.
    _isNextClick = _isRetryClick = false;
    _parts.message->SetText(_levelData->message);
    _parts.ui->SetActive(true);
    writeLoopTask(DestroyToken()).Detach(*this);
}

Task<> SosGameController::writeLoopTask(CancellationToken token) {
    for (int stones = 0;;) {
        // At 60 frames a second this gives at most 30 stones a second, so the next button appears
        // after about a third of a second of writing.
        co_await DelayFrames(FramesPerStone, token);
        // When both buttons were clicked within one wait, next wins over retry.
        if (_isNextClick || _isRetryClick)
            co_return _stateMachine.ChangeState(_isNextClick ? State::Success : State::Retry);

        if (const std::optional<Vector3> point = groundUnderFinger()) {
            layStone(*point);
            if (++stones >= StonesBeforeNext)
                _parts.nextButton->GetObject().SetActive(true);
        }
    }
}

std::optional<Vector3> SosGameController::groundUnderFinger() const {
    if (!Input::IsHeld() || !_parts.writingArea->ScreenRect().Contains(Input::Position()))
        return std::nullopt;
    const std::optional<RayHit> hit =
        Physics::Raycast(_parts.camera->ScreenPointToRay(Input::Position()), RayLength, _parts.layerMask);
    // The ray stops at the nearest hit, so an obstacle also shields the ground behind it. Ground
    // beyond the ray's length takes no stone either.
    if (!hit || hit->collider->Tag() == "Obstacle")
        return std::nullopt;
    return hit->point;
}

void SosGameController::layStone(Vector3 point) {
    const Vector3 angles{Random::Range(0, 360), Random::Range(0, 360), Random::Range(0, 360)};
    Haptics::Play(HapticPattern::Selection);

    const Vector3 stoneSize = _parts.stoneTemplate->WorldBounds().Size();
    const float patchSize = Min(stoneSize.x, stoneSize.z) / PatchesAcrossAStone;
    // A stone 0.3 by 0.6 across gives patches of 0.1, so x = 0.25 falls in column 2. Floor puts x
    // = -0.05 in column -1; a bare cast would merge it with column 0 and make that one twice as
    // wide. Height plays no part in the key.
    const std::pair patch{static_cast<int>(Floor(point.x / patchSize)), static_cast<int>(Floor(point.z / patchSize))};
    // A new patch starts from zero and is counted before the test, so the 30th stone is still
    // drawn and the 31st is not. The haptic has already played by then.
    if (++_stonesInPatch[patch] > StonesSeenInAPatch)
        return;
    const Placement pose{point, angles, _parts.stoneTemplate->GetTransform().LocalScale()};
    _stoneArea->Instances().push_back({.pose = pose.ToMatrix()});
}

Task<> SosGameController::retryTask() {
    _parts.nextButton->GetObject().SetActive(false);
    GlobalObjectManager::Instance().DestroyTransform(GlobalObjectName::Sos);
    // The stone area is gone during this wait, but no write loop is running that could add to it.
    // Game makes the next one.
    co_await AdManager::Instance().ShowInterstitialAsync();
    _stateMachine.ChangeState(State::Game);
}

Task<> SosGameController::successTask() {
    _parts.ui->SetActive(false);
    _parts.nextButton->GetObject().SetActive(false);
    if (_levelData->isWithFinishAnimation) {
        _parts.player->GetObject().SetActive(true);
        _parts.player->GetAnimator().SetTrigger("Success");
    }
    const float duration = _levelData->isWithFinishAnimation ? AnimatedFinishSeconds : PlainFinishSeconds;
    Transform& camera = _parts.camera->GetTransform();
    Tween::Move(camera, _parts.cameraSuccessSetting->Position(), duration);
    Tween::Rotate(camera, _parts.cameraSuccessSetting->Rotation(), duration);
    // The two tweens are not awaited; this delay of the same length holds back completion while
    // the camera travels.
    co_await Delay(duration);
    _isCompleted = true;
}

} // namespace Keldor::Sos
