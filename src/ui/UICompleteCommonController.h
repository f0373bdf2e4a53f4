#pragma once

#include "engine/async/Task.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Keldor {

class Button;
class Image;
class Label;
class UIAcquired;
class UIRewardButton;

/// A needle that swings over five bands, each with its multiplier.
class UICompleteCommonGauge : public Component {
public:
    /// Degrees to each side: the end of the swing, and where the bands meet. Positive is to the left.
    static constexpr float LimitAngle = 40, OuterBandAngle = 28.9f, InnerBandAngle = 10.5f;

    explicit UICompleteCommonGauge(Transform& rotation) : _rotation(rotation) {}

    static int FactorAt(float angle);
    /// The multiplier under the needle; before the first start, that of the swing's first angle.
    int Factor() const { return _factor; }
    /// Starts the swing, or resumes it. It goes on while the gauge is hidden.
    void Play();
    void Stop() { _tween.Pause(); }

private:
    void setAngle(float angle);

    Ref<Transform> _rotation;
    int _factor = FactorAt(LimitAngle);
    Tween _tween;
};

/// The screen at the end of a day or of a garden sequence. It adds the reward to the player's record; its caller saves.
class UICompleteCommonController : public Component {
public:
    enum class Type { None, Wood, Cotton };

    /// The title at the end of a day.
    static constexpr const char* CelebrationTitle = "Day complete!";

    /// What the screen has once for each material.
    struct Material {
        /// The icons fly to its position.
        Ref<Widget> counter;
        Ref<Label> text;
        SpritePtr sprite;
    };

    struct Definition {
        Ref<Button> nextButton, winButton;
        Ref<UIRewardButton> winRewardButton;
        Ref<Label> titleText;
        Material wood, cotton;
        Ref<Image> winButtonMaterialImage, rewardButtonMaterialImage;
        Ref<Label> winButtonText, rewardButtonText;
        Ref<UIAcquired> acquired;
        Ref<UICompleteCommonGauge> rewardGauge;
    };

    explicit UICompleteCommonController(Definition definition) : _definition(std::move(definition)) {}

    /// Ends when the screen has closed; cancelled if it is destroyed first.
    Task<> ShowAsync(Type type, std::string title, int winMaterialNum = 0);
    /// Of the latest showing.
    Type GetType() const { return _type; }

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    const Material& material() const;
    int& materialNum() const;
    void dress(std::string title);
    Task<> revealTask();
    bool acceptRewardPress();
    void onRewardClose(bool isRewarded);
    void onWinClick();
    Task<> giveAndPlayMaterial(Vector3 from, int amount);

    Definition _definition;
    Type _type = Type::None;
    int _winMaterialNum = 0;
    bool _shouldClose = false;
    /// A collect has started.
    bool _isBusy = false;
    /// From a press of the reward button until its advertisement has come to nothing.
    bool _isNeedleHeld = false;
};

} // namespace Keldor
