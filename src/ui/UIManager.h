#pragma once

#include "ui/UICompleteCommonController.h"

namespace Keldor {

class ParticleSystem;

/// The label that names the day.
class UIInGameController : public Component {
public:
    explicit UIInGameController(Label& dayText);

    void SetDay(int day);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

private:
    Ref<Label> _dayText;
};

class UIConfetti : public Component {
public:
    explicit UIConfetti(ParticleSystem& bigParticle);

    void PlayBig();
    void Disable() { GetObject().SetActive(false); }

private:
    Ref<ParticleSystem> _bigParticle;
};

class UILevelFailedController : public Component {
public:
    explicit UILevelFailedController(Button& retryButton);

    /// Ends when the retry button has been pressed; cancelled if the screen is destroyed first.
    Task<> ShowAsync();

    void OnCreate() override;

private:
    Ref<Button> _retryButton;
    bool _shouldClose = false;
};

/// The screens that the days, the camp and the levels share. Each is made at the scene's root on first use, and again
/// after it has been destroyed.
namespace UIManager {

/// Where the content adds the templates, each as a Template of its class.
inline constexpr const char *CompletePath = "UICompleteCommon", *LevelFailedPath = "UILevelFailed",
                            *InGamePath = "UIInGame", *ConfettiPath = "UIConfetti";

/// All builders of a run share one day label: `GetInGameBuilder().SetDay(3).Show()`.
class UIInGameBuilder {
public:
    UIInGameBuilder& SetDay(int day);
    void Show() const;
    void Hide() const;

private:
    int _day = 1;
};

/// Loads the templates, once for the run.
void Initialize();
/// Forgets the builder and the complete screen.
void Reset();

UICompleteCommonController& GetUICompleteCommonController();
UILevelFailedController& GetUILevelFailedController();
UIConfetti& GetUIConfetti();
UIInGameBuilder& GetInGameBuilder();

} // namespace UIManager
} // namespace Keldor
