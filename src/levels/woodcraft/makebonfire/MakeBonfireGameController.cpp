/*
 * Turns downward drags into the descent of a flame, then plays a fixed sequence of drop, ignition,
 * unlocking and level end. The flame's own height is the only measure of progress: the drag writes
 * it, and the descent's wait reads it.
 */
#include "levels/woodcraft/makebonfire/MakeBonfireGameController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "levels/woodcraft/makebonfire/PilotLight.h"
#include "services/SaveData.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::MakeBonfire {
namespace {

// Scales drags by screen height, so that the same gesture counts equally at each resolution.
constexpr float MetresPerScreenHeight = 4;

} // namespace

void MakeBonfireGameController::OnAwake() {
    _parts.brain->SetEnabled(false);
    _parts.pilotLight->Hide();
}

Vector3 MakeBonfireGameController::PilotLightPosition() const {
    return _parts.pilotLight->GetTransform().Position();
}

void MakeBonfireGameController::SetPilotLightPosition(Vector3 position) {
    _parts.pilotLight->GetTransform().SetPosition(position);
}

Task<> MakeBonfireGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    _parts.uiTutorial->Show();
    _parts.pilotLight->Show();
    // The first press only arms the game.
    co_await WaitUntil(Input::IsPressed, token);
    co_await descentTask(token);

    _parts.pilotLight->Drop();
    co_await Delay(_parts.settings.dropDuration, token);
    _parts.pilotLight->Hide();
    _parts.bonfire->PlayParticle();
    co_await Delay(_parts.settings.ignitionDuration, token);

    SaveData::PlayerData::Data().isBonfireUnlocked = true;
    completeLevel();
}

Task<> MakeBonfireGameController::descentTask(CancellationToken token) {
    // The limit is relative to where the flame starts: from a height of 3 with a limit of 2, it
    // must come down to 1.
    const float minY = PilotLightPosition().y - _parts.settings.descentLimit;
    // The drag loops without end, so it is held beside the wait instead of being awaited.
    const Task<> drag = dragTask(token);
    co_await WaitUntil([this, minY] { return PilotLightPosition().y <= minY; }, token);
}

Task<> MakeBonfireGameController::dragTask(CancellationToken token) {
    for (;;) {
        co_await WaitUntil(Input::IsPressed, token);
        while (Input::IsHeld()) {
            const float previous = Input::Position().y;
            co_await NextFrame(token);
            // Upward movement counts as 0, so the flame never rises again. A drag down over a
            // quarter of the screen lowers it by 1 metre.
            const float pixelsDown = Max(previous - Input::Position().y, 0);
            SetPilotLightPosition(PilotLightPosition() +
                                  Vector3::Down * (pixelsDown / Screen::Height * MetresPerScreenHeight));
        }
    }
}

} // namespace Keldor::MakeBonfire
