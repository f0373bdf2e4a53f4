/*
 * Runs the trapping level as one coroutine, mainLoopTask: crafting on the first try, the trap
 * round, then, after a catch, either the keeping scene or the grill. Each phase is awaited in
 * turn, and the transitions between them switch objects and cameras. The retry count lives in a
 * Context outside the controller: a failed round raises it, and a finished level or the unloading
 * of the scene resets it. OnAwake has to come before the main loop, since it settles the kind of
 * animal and hides the later phases.
 */
#include "levels/camp/trap/TrapGameController.h"

#include "engine/core/Enum.h"
#include "engine/data/DataNode.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "framework/CameraExtensions.h"
#include "framework/Extensions.h"
#include "framework/GlobalObjectManager.h"
#include "framework/TimelinePlayer.h"
#include "levels/camp/grill/GrillGameController.h"
#include "levels/camp/trap/TrapGame.h"
#include "levels/woodcraft/crafting/CraftingGame.h"
#include "services/SaveData.h"
#include "ui/UIRewardButton.h"
#include "ui/UITutorialControllerV2.h"

#include <stdexcept>

namespace Keldor::Trap {
namespace {

using Determination = DeterminationCutScene::DeterminationType;

constexpr float FadeSeconds = 0.5f, AfterCraftingSeconds = 0.5f, BeforeGrillSeconds = 0.5f;
constexpr float ToChoiceSeconds = 1.5f;

/// What outlives a destroyed trap level for a moment.
struct Afterlife {
    Lifetime lifetime;
};

Task<> tweenTask(Tween tween, CancellationToken token) {
    co_await TweenExtensions::OnCompleteAsObservable(tween).FirstAsync(token);
}

Task<> firstTask(Observable<> stream, CancellationToken token) {
    co_await stream.FirstAsync(token);
}

/// Keeps the watch for one frame more: the scene's unloading comes after the objects in it are gone.
Task<> releaseAfterAFrame(std::shared_ptr<Subscription> watch) {
    co_await NextFrame();
    co_await Yield(Stage::EndOfFrame);
    watch.reset();
}

[[noreturn]] void throwUnknownAnimal(Animal::Type type) {
    throw std::out_of_range(fmt::format("Animal type out of range. type={}", static_cast<int>(type)));
}

// Returns a reference, so that loveTask can raise the same count that mayBeKept reads. A value
// outside the enum matches no case and reaches the throw.
int& keptCount(SaveData::PlayerData& player, Animal::Type type) {
    switch (type) {
    case Animal::Type::Rabbit: return player.rabbitCount;
    case Animal::Type::Chicken: return player.cockCount;
    case Animal::Type::Crab: return player.crabCount;
    }
    throwUnknownAnimal(type);
}

int mostKept(Animal::Type type) {
    using SaveData::PlayerData;
    switch (type) {
    case Animal::Type::Rabbit: return PlayerData::MaxRabbitCount;
    case Animal::Type::Chicken: return PlayerData::MaxCockCount;
    case Animal::Type::Crab: return PlayerData::MaxCrabCount;
    }
    throwUnknownAnimal(type);
}

// Rabbit and chicken share one grill target, so the grill cannot tell them apart by it.
Grill::GrillTargetType grillTargetOf(Animal::Type type) {
    switch (type) {
    case Animal::Type::Rabbit:
    case Animal::Type::Chicken: return Grill::GrillTargetType::Chicken;
    case Animal::Type::Crab: return Grill::GrillTargetType::Crab;
    }
    throwUnknownAnimal(type);
}

} // namespace

TrapData::TrapData(const DataNode& node) : animalType(node["AnimalType"].Enum<Animal::Type>()) {}

// Out means the graphic at alpha 1, covering the view; in means alpha 0.
void Fader::OutImmediately() {
    _definition.graphic->SetAlpha(1);
}

Tween Fader::OutAsync(float duration) {
    return Tween::Fade(*_definition.graphic, 1, duration).LinkTo(GetObject());
}

Tween Fader::InAsync(float duration) {
    return Tween::Fade(*_definition.graphic, 0, duration).LinkTo(GetObject());
}

void KeepRewardButton::CancelIfNeed() {
    _definition.uiRewardButton->CancelIfNeed();
}

// Passes on how the ad ended, paid or not; the choice scene does the sorting.
void KeepRewardButton::OnFirstFrame() {
    _definition.uiRewardButton->Setup(
        LogKeepAnimal, [] { return true; }, [this](bool isRewarded) { _adClosed.Emit(isRewarded); });
}

VirtualCamera& DeterminationCutScene::GetCamera() const {
    return *_definition.camera;
}

void DeterminationCutScene::OnCreate() {
    _definition.ui->SetActive(false);
}

Task<Determination> DeterminationCutScene::MainLoopTask(CancellationToken token) {
    _definition.ui->SetActive(true);
    std::optional<Determination> choice;
    {
        // A closed ad that paid nothing leaves the choice open.
        const Lifetime answers;
        // The first answer stands, as both handlers check that choice is still empty. They write
        // to a local by reference, so their lifetime is declared after it and ends first, even
        // when the task is cancelled.
        _definition.rewardButton->OnAdClosedAsObservable().Subscribe(answers, [&choice](bool isRewarded) {
            if (isRewarded && !choice)
                choice = Determination::Keep;
        });
        _definition.noThanksButton->Clicks().Subscribe(answers, [&choice] {
            if (!choice)
                choice = Determination::GrillAndEat;
        });
        co_await WaitUntil([&choice] { return choice.has_value(); }, token);
    }
    // Only a refusal can leave an ad request pending, since Keep comes from an ad that has already
    // closed.
    if (*choice == Determination::GrillAndEat)
        _definition.rewardButton->CancelIfNeed();
    _definition.ui->SetActive(false);
    co_return *choice;
}

Task<> LoveCutScene::MainLoopTask(CancellationToken token) {
    co_await _definition.timeline->PlayAsObservable().FirstAsync(token);
}

VirtualCamera& GrillGame::GetCamera() const {
    return *_definition.camera;
}

// The grill wakes with the level but is then switched off; its Start waits until grillTask has
// registered what is to be grilled.
void GrillGame::OnAwake() {
    _definition.gameController->OnAwake();
    _definition.gameController->GetObject().SetActive(false);
}

void GrillGame::OnStart() {
    _definition.gameController->GetObject().SetActive(true);
    _definition.gameController->Start();
}

// The grill runs inside this level, so its requests to proceed are passed on here: wait for the
// outer level's answer, then tell the grill that it is done. The loop ends once the grill reports
// completion.
Task<> GrillGame::MainLoopTask(Observable<> onProceedLevelInternallyAsync, CancellationToken token) {
    Grill::GrillGameController& grill = *_definition.gameController;
    while (!grill.IsLevelCompleted()) {
        if (grill.IsProceedLevelInternallyRequested()) {
            co_await onProceedLevelInternallyAsync.FirstAsync(token);
            grill.OnCompleteProceedLevelInternally();
        }
        co_await WaitUntil([this] { return IsActiveAndEnabled(); }, token);
    }
}

TrapGameController::Context& TrapGameController::GetContext() {
    return Service<Context>();
}

void TrapGameController::OnCreate() {
    _parts.trapGame->SetAnimalType(_parts.animalType);
}

void TrapGameController::OnAwake() {
    _parts.brain->SetEnabled(false);
    watchSceneUnloading();
    // A retry skips crafting, so the view starts covered; otherwise the crafting scene would be
    // seen until the first fade had closed.
    if (GetContext().RetryCount() > 0)
        _parts.fader->OutImmediately();
    // Missing data, or data of another type, gives null here and keeps the kind from the
    // definition. The trap game learns of a changed kind only later, through Initialize.
    if (const auto* data = dynamic_cast<const TrapData*>(LevelData().get()))
        _parts.animalType = data->animalType;
    _parts.trapGame->GetObject().SetActive(false);
    _parts.determinationCutScene->GetObject().SetActive(false);
    _parts.grillGame->OnAwake();
}

void TrapGameController::watchSceneUnloading() {
    // The callback holds a copy of the scene's name and no pointer to the controller, because it
    // may run after the controller is gone. Destroying the level while its scene stays loaded
    // therefore keeps the retry count.
    _unloadingWatch = std::make_shared<Subscription>(
        Scenes::OnUnloadedAsObservable().Listen([scene = Scenes::ActiveName()](const std::string& unloaded) {
            if (unloaded == scene)
                GetContext().Reset();
        }));
}

void TrapGameController::OnDestroy() {
    // The task is tied to a lifetime outside this controller, which is itself being destroyed.
    releaseAfterAFrame(std::move(_unloadingWatch)).Detach(Service<Afterlife>().lifetime);
}

bool TrapGameController::mayBeKept() const {
    // With a maximum of 3, a third animal may still be kept; the next catch goes to the grill
    // without a choice.
    return keptCount(SaveData::PlayerData::Data(), _parts.animalType) < mostKept(_parts.animalType);
}

Task<> TrapGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    if (GetContext().RetryCount() == 0) {
        _parts.craftingTutorial->Show();
        co_await _parts.craftingGame->MainLoopTask(GetMainCamera(), token);
        _parts.craftingTutorial->Hide();
        co_await Delay(AfterCraftingSeconds, token);
    }
    co_await transitToTrapGameTask(token);
    // The animal stands idle at the start of its way until this request is answered.
    co_await RequestProceedLevelInternallyAsync().FirstAsync(token);

    if (!co_await _parts.trapGame->MainLoopTask(token)) {
        _isLevelFailed = true;
        // The raised count is what makes the next try skip crafting.
        GetContext().IncrementRetryCount();
        co_return;
    }
    // When there is no room, the choice scene is never activated, and grillTask relies on that to
    // find the camera on screen.
    const Determination choice = mayBeKept() ? co_await determinationTask(token) : Determination::GrillAndEat;
    switch (choice) {
    case Determination::Keep: co_await loveTask(token); break;
    case Determination::GrillAndEat: co_await grillTask(token); break;
    default: throw std::out_of_range(fmt::format("Determination out of range. type={}", static_cast<int>(choice)));
    }

    // Reset before completion is announced, so that whatever follows finds the count at zero.
    GetContext().Reset();
    completeLevel();
}

Task<> TrapGameController::transitToTrapGameTask(CancellationToken token) {
    co_await tweenTask(_parts.fader->OutAsync(FadeSeconds), token);
    // The swap and the camera cut both happen while the fader covers the view, and the fade in
    // waits for the cut to end.
    _parts.craftingGame->GetObject().SetActive(false);
    _parts.trapGame->GetObject().SetActive(true);
    _parts.trapGame->Initialize(_parts.animalType);
    co_await firstTask(VirtualCameraExtensions::BlendAsync(_parts.craftingGame->GetCamera(),
                                                           _parts.trapGame->GetCamera(), 0, BlendStyle::Cut),
                       token);
    co_await tweenTask(_parts.fader->InAsync(FadeSeconds), token);
}

Task<Determination> TrapGameController::determinationTask(CancellationToken token) {
    DeterminationCutScene& scene = *_parts.determinationCutScene;
    scene.GetObject().SetActive(true);
    co_await firstTask(VirtualCameraExtensions::BlendAsync(_parts.trapGame->GetCamera(), scene.GetCamera(),
                                                           ToChoiceSeconds, BlendStyle::EaseInOut),
                       token);
    // The trap goes only after the blend, so it does not vanish while the view is still leaving
    // it.
    _parts.trapGame->HideTrapGroup();
    co_return co_await scene.MainLoopTask(token);
}

Task<> TrapGameController::loveTask(CancellationToken token) {
    // The day's next save writes it.
    ++keptCount(SaveData::PlayerData::Data(), _parts.animalType);
    // The count is raised before the scene plays, so the animal stays counted even if the scene is
    // cancelled.
    co_await _parts.loveCutScene->MainLoopTask(token);
}

Task<> TrapGameController::grillTask(CancellationToken token) {
    co_await RequestProceedLevelInternallyAsync().FirstAsync(token);
    co_await Delay(BeforeGrillSeconds, token);
    co_await tweenTask(_parts.fader->OutAsync(FadeSeconds), token);

    GlobalObjectManager& registry = GlobalObjectManager::Instance();
    // A target left by an earlier grill is removed first, and the new one is in place before the
    // grill starts.
    registry.RemoveObject(GlobalObjectName::GrillTarget);
    registry.RegisterObject(GlobalObjectName::GrillTarget, grillTargetOf(_parts.animalType));
    _parts.grillGame->OnStart();

    // The cut starts from the camera on screen, the choice's when there was one: from any other the view would glide
    // to the grill behind the black for a whole default blend.
    VirtualCamera& shown = _parts.determinationCutScene->GetObject().IsActiveSelf()
                               ? _parts.determinationCutScene->GetCamera()
                               : _parts.trapGame->GetCamera();
    _parts.determinationCutScene->GetCamera().GetObject().SetActive(false);
    co_await firstTask(VirtualCameraExtensions::BlendAsync(shown, _parts.grillGame->GetCamera(), 0, BlendStyle::Cut),
                       token);
    co_await tweenTask(_parts.fader->InAsync(FadeSeconds), token);
    co_await _parts.grillGame->MainLoopTask(RequestProceedLevelInternallyAsync(), token);
}

} // namespace Keldor::Trap
