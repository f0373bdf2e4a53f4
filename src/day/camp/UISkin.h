#pragma once

#include "day/camp/SkinShopData.h"
#include "engine/async/Task.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Keldor {
class Animator;
class Button;
class HomePlayer;
class Image;
class Label;
class UIRewardButton;
} // namespace Keldor

namespace Keldor::Day {

/// One skin in the wardrobe.
class UISkinCell : public Component {
public:
    enum class Status { Locked, CottonLack, CottonEnough, Rewardable, Owned, Selected };

    struct Definition {
        Ref<Image> skinImage;
        Ref<Label> lockedText, costEnabledText, costDisabledText;
        Ref<SceneObject> lockedArea, selectedArea, costEnabledArea, costDisabledArea, rewardArea;
        /// The cell's only button.
        Ref<UIRewardButton> rewardButton;
        Ref<Image> bgImage, bgDisableImage;
    };

    explicit UISkinCell(const Definition& definition) : _definition(definition) {}

    /// Without a sprite the picture stays empty.
    void Setup(const SkinProductData& productData, SpritePtr sprite);
    void Show(Status status);
    void SetBusy(bool isBusy) { _isBusy = isBusy; }
    /// It waits for an advertisement to load.
    bool IsLoading() const;
    void CancelRewardIfNeed();
    const SkinProductData& ProductData() const { return _productData; }

    /// True lets the tap go on to an advertisement.
    std::function<bool(Skin::SkinId)> OnClick;
    std::function<void(Skin::SkinId, bool isRewarded)> OnRewardClose;

private:
    void onRewardClose(bool isRewarded);

    Definition _definition;
    SkinProductData _productData;
    bool _isBusy = false;
};

/// The wardrobe: it sells and selects skins, and the camp's castaway wears the selected one.
class UISkin : public Component {
public:
    struct Definition {
        Template<UISkinCell> cellTemplate;
        /// The parent of the cells.
        Ref<Transform> content;
        SkinShopData skinShopData;
        /// With the state "Play".
        Ref<Animator> notEnoughAnimator;
        Ref<Label> cottonText;
        /// With the states "Show" and "Hide".
        Ref<Animator> animator;
        Ref<Button> backButton, gardenButton;
    };

    explicit UISkin(Definition definition) : _definition(std::move(definition)) {}

    Task<> ShowAsync(Ref<HomePlayer> player);
    Task<> HideAsync();
    void Hide() { GetObject().SetActive(false); }
    /// Back, or the garden's button, was pressed since it was last shown.
    bool CanClose() const { return _canClose; }
    bool IsGardenRequested() const { return _isGardenRequested; }
    /// A purchase, a reward or the hiding is running, and every button is ignored.
    bool IsBusy() const { return _isBusy; }

    /// Some skin can be bought with cotton now.
    bool CanExchangeAny() const;
    static UISkinCell::Status CalcStatus(const SkinProductData& product);

    /// True when the tap is to go on to an advertisement.
    bool OnClick(Skin::SkinId skinId);
    void OnRewardClose(Skin::SkinId skinId, bool isRewarded);
    void OnBackClick();
    void OnGardenClick();

    void OnCreate() override;
    void OnUpdate() override { refreshIfNeed(); }

private:
    void initialize();
    void refreshIfNeed();
    Task<> executeInBusy(std::function<Task<>()> action);
    void setBusy(bool isBusy);
    void cancelRewards();
    Task<> purchaseTask(SkinProductData product);
    Task<> rewardPauseTask();

    Definition _definition;
    std::map<Skin::SkinId, SkinProductData> _skinProductMap;
    std::map<Skin::SkinId, Ref<UISkinCell>> _skinCellMap;
    /// What each cell shows.
    std::map<Skin::SkinId, UISkinCell::Status> _statusMap;
    Ref<HomePlayer> _player;
    bool _isInitialized = false, _isBusy = false, _canClose = false, _isGardenRequested = false;
};

} // namespace Keldor::Day
