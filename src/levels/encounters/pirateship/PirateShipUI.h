#pragma once

#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Keldor {
class Button;
class UIRewardButton;
class Image;
} // namespace Keldor

namespace Keldor::PirateShip {

/// The offer's golden button: it tells whether the advertisement paid when it closes.
class RewardButton : public Component {
public:
    struct Definition {
        Ref<UIRewardButton> uiRewardButton;
    };

    explicit RewardButton(Definition definition) : _parts(definition) {}

    void Initialize(std::string logName);
    Observable<bool> OnAdClosedAsObservable() const { return _adClosed.AsObservable(); }
    void CancelIfNeed();

private:
    Definition _parts;
    Subject<bool> _adClosed;
};

/// The invasion's overlay: the offer, and the black screen that the fades and the waits between duels are made of.
class PirateShipUI : public Component {
public:
    static constexpr const char* LogNamePirateShip = "pirate_ship";

    struct Definition {
        /// Holds the reward button and the no-thanks button.
        Ref<SceneObject> rewardedVideoUI;
        Ref<RewardButton> rewardButton;
        Ref<Button> noThanksButton;
        /// Covers the whole screen; transparent when the level is built.
        Ref<Image> transitionGraphic;
        float fadeDuration = 0.4f; ///< Seconds.
    };

    explicit PirateShipUI(Definition definition) : _parts(definition) {}

    void ShowBlackScreen();
    void ShowRewardedVideoUI();
    void HideRewardedVideoUI();
    Tween FadeOutTween();
    Tween FadeInTween();
    bool IsFadedOut() const;
    /// The offer: true when the advertisement was watched to its end, false for no thanks.
    Task<bool> SuggestBetterCourseTask(CancellationToken token);

    void OnFirstFrame() override;

private:
    Definition _parts;
};

} // namespace Keldor::PirateShip
