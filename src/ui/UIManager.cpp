/*
 * Builds the shared screens on demand and keeps one of each in a registry. A getter asks its slot,
 * which first makes sure that the templates are loaded and then returns the living screen or a new
 * one. The day label is reached through a builder, which remembers the day between calls.
 */
#include "ui/UIManager.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace Keldor {

UIInGameController::UIInGameController(Label& dayText) : _dayText(dayText) {}

void UIInGameController::SetDay(int day) {
    // Day 3 reads "3天".
    _dayText->SetText(std::to_string(day) + "天");
}

UIConfetti::UIConfetti(ParticleSystem& bigParticle) : _bigParticle(bigParticle) {}

void UIConfetti::PlayBig() {
    // Activation comes first because Disable may have switched the object off.
    GetObject().SetActive(true);
    _bigParticle->Play();
}

UILevelFailedController::UILevelFailedController(Button& retryButton) : _retryButton(retryButton) {}

void UILevelFailedController::OnCreate() {
    _retryButton->Clicks().Subscribe(*this, [this] { _shouldClose = true; });
    GetObject().SetActive(false);
}

Task<> UILevelFailedController::ShowAsync() {
    // Clears the press that closed the previous showing; without this the wait below would end at
    // once.
    _shouldClose = false;
    GetObject().SetActive(true);
    co_await WaitUntil([this] { return _shouldClose; }, DestroyToken());
    GetObject().SetActive(false);
}

namespace UIManager {
namespace {

template <class T>
struct SharedScreen {
    // Loading here spares callers a fixed order: a getter works even if nobody called Initialize.
    // The reference turns null when its screen is destroyed, so the next call builds another.
    T& Get() {
        Initialize();
        if (!instance)
            instance = Instantiate(build);
        return *instance;
    }

    Template<T> build;
    Ref<T> instance;
};

struct Registry {
    SharedScreen<UICompleteCommonController> complete;
    SharedScreen<UILevelFailedController> levelFailed;
    SharedScreen<UIInGameController> inGame;
    SharedScreen<UIConfetti> confetti;
    UIInGameBuilder inGameBuilder;
    bool isInitialized = false;
};

} // namespace

UIInGameBuilder& UIInGameBuilder::SetDay(int day) {
    // Only remembers the day; the label on the screen changes at the next Show.
    _day = day;
    return *this;
}

void UIInGameBuilder::Show() const {
    UIInGameController& label = Service<Registry>().inGame.Get();
    label.SetDay(_day);
    label.Show();
}

void UIInGameBuilder::Hide() const {
    // Goes through the same slot as Show, so hiding a label that does not exist builds it first.
    Service<Registry>().inGame.Get().Hide();
}

void Initialize() {
    Registry& registry = Service<Registry>();
    // Runs on every use of a screen, so the flag makes all calls after the first return at once.
    if (std::exchange(registry.isInitialized, true))
        return;
    registry.complete.build = Resources::Load<Template<UICompleteCommonController>>(CompletePath);
    registry.levelFailed.build = Resources::Load<Template<UILevelFailedController>>(LevelFailedPath);
    registry.inGame.build = Resources::Load<Template<UIInGameController>>(InGamePath);
    registry.confetti.build = Resources::Load<Template<UIConfetti>>(ConfettiPath);
}

void Reset() {
    Registry& registry = Service<Registry>();
    // The remembered day goes back to 1. The templates, the flag and the other three screens are
    // kept, and the complete screen is only let go of here, not destroyed.
    registry.inGameBuilder = {};
    registry.complete.instance = nullptr;
}

UICompleteCommonController& GetUICompleteCommonController() {
    return Service<Registry>().complete.Get();
}

UILevelFailedController& GetUILevelFailedController() {
    return Service<Registry>().levelFailed.Get();
}

UIConfetti& GetUIConfetti() {
    return Service<Registry>().confetti.Get();
}

UIInGameBuilder& GetInGameBuilder() {
    return Service<Registry>().inGameBuilder;
}

} // namespace UIManager
} // namespace Keldor
