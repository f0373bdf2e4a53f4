/*
 * Plays the shared screens for real in an empty scene: it steps frames, taps buttons by name and
 * reads labels, save data, analytics and haptic pulses. A showing is a Task, so a test starts it,
 * presses its way through, and then asks the Task whether it is done and the save data what was
 * paid. The Offer tests run once for each AdPlacement row, which holds the multiplier and the gift
 * to the same advertisement rules. Settings of the fake services have to be in place before the
 * press or opening that they should affect.
 */
#include "content/screens/SharedScreens.h"
#include "app/AutoInitializer.h"
#include "content/camp/Hud.h"
#include "day/camp/UIDay.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "platform/AnalyticsSink.h"
#include "platform/NativeCalls.h"
#include "services/DataManager.h"
#include "ui/ScreenTest.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace Keldor {
namespace {

using FReward::FRewardType;
using Playtest::CanPress;
using Playtest::FindButton;
using testing::Contains;
using testing::ElementsAre;
using Type = UICompleteCommonController::Type;

// The amount of 100 is the base of the figures below: a doubled button reads 200 and a fourfold
// one 400.
Task<> showComplete(Type type) {
    return UIManager::GetUICompleteCommonController().ShowAsync(type, "Title", 100);
}

Task<> showGift(FRewardType type) {
    return Instantiate(Screens::BuildFReward).ShowAsync(type);
}

// One row of the Offer suite. The functions are plain pointers, so a row can be built before any
// runtime exists and is only called inside a test.
struct AdPlacement {
    const char *logName, *offerButton, *plainButton;
    Task<> (*show)();
    /// What it adds to.
    int (*stock)();
    // What the plain button adds. Zero also tells pressOffer that the offer button carries no
    // number to parse.
    int plainPay;
};

// GoogleTest finds this by argument lookup and prints the log name for a failing row instead of
// its raw bytes.
void PrintTo(const AdPlacement& placement, std::ostream* out) {
    *out << placement.logName;
}

class Offer : public ScreenTest, public testing::WithParamInterface<AdPlacement> {
protected:
    // The base constructor has already loaded the empty scene, so the screen starts in it. The
    // second of stepping lets it come in before the test body runs.
    Offer() : _showing(GetParam().show()) { StepSeconds(1); }

    /// Gives what the button promised at the press.
    int pressOffer() {
        // The label is read after the press, because frames pass while Press waits and a swinging
        // needle may change the number until the tap stops it. A button that reads 300 gives 300;
        // the gift gives 1, for one unlocked entry.
        Press(GetParam().offerButton);
        return GetParam().plainPay ? std::stoi(TextOf(GetParam().offerButton)) : 1;
    }
    // Stock is compared with the pay itself, since the player starts with none. With rewards at 0
    // the matcher demands that the log line is absent, and the last check that nothing is left
    // covering the middle of the screen.
    void expectEnd(int pay, int rewards) {
        EXPECT_TRUE(StepUntil([&] { return _showing.IsDone(); }));
        EXPECT_EQ(GetParam().stock(), pay);
        const std::string reward = std::string("ad_receive_reward reward_name:") + GetParam().logName;
        EXPECT_THAT(Service<RecordingAnalytics>().Lines(), Contains(reward).Times(rewards));
        EXPECT_FALSE(Pointer::IsOverWidget(Screen::Center));
    }

    Task<> _showing;
};

TEST_P(Offer, Earned) {
    const int promised = pressOffer();
    Press("AdCollect");
    expectEnd(promised, 1);
}

TEST_P(Offer, ClosedEarlyLeavesBothWaysOpen) {
    pressOffer();
    Press("AdClose");
    // Long enough for a late payment to show up before the stock is checked.
    StepSeconds(3);
    EXPECT_EQ(GetParam().stock(), 0);
    EXPECT_TRUE(CanPress(GetParam().offerButton));
    Press(GetParam().plainButton);
    expectEnd(GetParam().plainPay, 0);
}

TEST_P(Offer, FailingToDisplayCanBeTriedAgain) {
    Rewarded().failsToDisplay = true;
    pressOffer();
    StepSeconds(1);
    EXPECT_EQ(GetParam().stock(), 0);
    // The failed attempt must leave the button usable, and the promise is read anew because the
    // needle may have moved on in between.
    Rewarded().failsToDisplay = false;
    const int promised = pressOffer();
    Press("AdCollect");
    expectEnd(promised, 1);
}

TEST_P(Offer, NotReadyOpensByItselfOnceItIs) {
    Rewarded().isReady = false;
    const int promised = pressOffer();
    // The press is still waiting after this time: the button shows that it is loading and takes no
    // second tap. Once the advertisement is ready, AdCollect appears without another press of the
    // offer.
    StepSeconds(5.2f);
    EXPECT_TRUE(FindLast<UIRewardButton>()->IsLoading());
    EXPECT_FALSE(CanPress(GetParam().offerButton));
    Rewarded().isReady = true;
    Press("AdCollect");
    expectEnd(promised, 1);
}

TEST_P(Offer, ThePlainWayEndsTheWaitForGood) {
    Rewarded().isReady = false;
    pressOffer();
    Press(GetParam().plainButton);
    Step();
    // Readiness comes only after the plain button has been pressed, so an offer that was still
    // waiting would open now and spoil the checks in expectEnd.
    Rewarded().isReady = true;
    expectEnd(GetParam().plainPay, 0);
}

TEST_P(Offer, ASceneLoadUnderTheAdvertisementCancelsTheScreen) {
    pressOffer();
    LoadEmptyScene();
    // The advertisement outlives the scene and can still be earned, but the screen that asked for
    // it is gone, so the stock has to stay at zero. The cancellation is kept in the Task and
    // thrown by await_resume, which is why IsDone is asserted first.
    Press("AdCollect");
    Step(2);
    ASSERT_TRUE(_showing.IsDone());
    EXPECT_THROW(_showing.await_resume(), OperationCancelled);
    EXPECT_EQ(GetParam().stock(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, Offer,
    testing::Values(
        AdPlacement{"result_multiplier_wood", "Multiply", "Collect", [] { return showComplete(Type::Wood); },
                    [] { return SaveData::PlayerData::Data().woodCount; }, 100},
        AdPlacement{"result_multiplier_cotton", "Multiply", "Collect", [] { return showComplete(Type::Cotton); },
                    [] { return SaveData::PlayerData::Data().cottonCount; }, 100},
        AdPlacement{"freward_seed", "GetGift", "NoThanks", [] { return showGift(FRewardType::Seed); },
                    [] { return static_cast<int>(SaveData::PlayerData::Data().unlockedFRewards.size()); }, 0}));

using CompleteScreen = ScreenTest;

TEST_F(CompleteScreen, TheBandsAreOpenAtTheirOuterLimits) {
    for (const auto& [angle, factor] : {std::pair{40.0f, 2},
                                        {29, 2},
                                        {28.9f, 3},
                                        {10.6f, 3},
                                        {10.5f, 4},
                                        {-10.4f, 4},
                                        {-10.5f, 3},
                                        {-28.8f, 3},
                                        {-28.9f, 2}})
        EXPECT_EQ(UICompleteCommonGauge::FactorAt(angle), factor) << angle;
}

TEST_F(CompleteScreen, APressBeforeTheNeedleStartsPaysTheDoubleThatItShowed) {
    const Task<> showing = showComplete(Type::Wood);
    Press("Multiply");
    ASSERT_EQ(FindLast<UICompleteCommonGauge>(), nullptr);
    // The gauge does not exist yet at the press, and it must not start behind the advertisement:
    // the label has to stay at 2 × 100 for all 120 frames.
    for (int frame = 0; frame < 120; ++frame, Step())
        ASSERT_EQ(TextOf("Multiply"), "200");
    Press("AdCollect");
    // After an earned advertisement this button only moves on. If it paid as well, the stock would
    // be 300.
    Press("Collect");
    EXPECT_TRUE(StepUntil([&] { return showing.IsDone(); }));
    EXPECT_EQ(Player().woodCount, 200);
}

TEST_F(CompleteScreen, TheNeedleStopsAtAPressAndSwingsOnWhenNothingIsEarned) {
    const Task<> showing = showComplete(Type::Wood);
    // Waits for the needle to reach the fourfold band, so that a needle that kept moving after the
    // press would change the label within the next second.
    ASSERT_TRUE(StepUntil([] { return IsShown("400"); }));
    Press("Multiply");
    StepSeconds(1);
    EXPECT_EQ(TextOf("Multiply"), "400");
    Press("AdClose");
    // Seeing 200 again shows that the needle has left the middle and reached an outer band.
    EXPECT_TRUE(StepUntil([] { return IsShown("200"); }, 0.7f));
}

TEST_F(CompleteScreen, EachShowingRevealsThePlainButtonLateAndPaysOnceWithFlyingIcons) {
    // The stock carries over, so the second showing ends at 200; a double payment in either would
    // exceed these totals.
    for (const int stock : {100, 200}) {
        const double start = Time::Now();
        const Task<> showing = showComplete(Type::Wood);
        ASSERT_TRUE(StepUntil([] { return FindButton("Collect"); }));
        EXPECT_NEAR(Time::Now() - start, 2.5, 0.1);
        // Only the first press may count. The second must not pay again, and the third must not
        // open an advertisement.
        for (const char* button : {"Collect", "Collect", "Multiply"})
            Press(button);
        EXPECT_FALSE(Service<DesktopKit>().IsShowingAd());
        StepSeconds(0.3f);
        for (const Image* icon : FindLast<UIAcquired>()->GetObject().GetComponentsInChildren<Image>())
            EXPECT_TRUE(icon->IsVisible() && icon->ScreenRect().Center().y < Screen::Center.y);
        ASSERT_TRUE(StepUntil([] { return !FindLast<UIAcquired>(); }, 1.2f));
        // The stock label is checked after the icons are gone and before the showing ends, so it
        // must have counted up by then.
        StepSeconds(0.6f);
        EXPECT_TRUE(IsShown(std::to_string(stock)));
        EXPECT_TRUE(StepUntil([&] { return showing.IsDone(); }, 0.6f));
        EXPECT_EQ(Player().woodCount, stock);
    }
    EXPECT_THAT(Pulses(), Contains(HapticPattern::MediumImpact).Times(6));
}

TEST_F(CompleteScreen, WithoutARewardItOnlyContinues) {
    const Task<> showing = showComplete(Type::None);
    // Well past the 2.5 seconds at which the plain button appears in a paying showing, so a late
    // second button would be found.
    StepSeconds(4);
    EXPECT_EQ(FindAll<Button>().size(), 1u);
    EXPECT_EQ(FindLast<UICompleteCommonGauge>(), nullptr);
    Press("Next");
    Step();
    EXPECT_TRUE(showing.IsDone());
    EXPECT_EQ(Player(), SaveData::PlayerData{});
    EXPECT_THAT(Pulses(), ElementsAre(HapticPattern::Success, HapticPattern::Selection));
    // The value lies outside the enum. The exception is taken from the Task without a step, so it
    // must be raised before the first wait.
    EXPECT_THROW(showComplete(static_cast<Type>(3)).await_resume(), std::out_of_range);
}

TEST_F(CompleteScreen, ASceneLoadAtAnyMomentEndsTheShowing) {
    // Sixteen moments from 0.1 to 4.6 seconds. Collect is invoked in every frame in which it
    // exists, so the later rounds load the scene in the middle of the payment.
    for (float seconds = 0.1f; seconds < 4.8f; seconds += 0.3f) {
        const Task<> showing = showComplete(Type::Cotton);
        for (const double end = Time::Now() + seconds; Time::Now() < end; Step())
            if (Button* collect = FindButton("Collect"))
                collect->Invoke();
        LoadEmptyScene();
        EXPECT_TRUE(showing.IsDone()) << seconds;
    }
}

using SharedScreens = ScreenTest;

TEST_F(SharedScreens, EveryGiftHasItsOwnModelAndNoneOffersNothing) {
    // One screen serves all the gifts, and no showing is answered before the next begins, so each
    // has to replace the model of the one before.
    Day::UIFReward& screen = Instantiate(Screens::BuildFReward);
    for (const FRewardType type : EnumValues<FRewardType>()) {
        const Task<> showing = screen.ShowAsync(type);
        EXPECT_EQ(showing.IsDone(), type == FRewardType::None);
        if (showing.IsDone())
            continue;
        const std::vector<MeshRenderer*> meshes = FindAll<MeshRenderer>();
        // Two or three renderers make one model; with the previous model left behind there would
        // be at least four.
        EXPECT_THAT(meshes, testing::SizeIs(testing::AllOf(testing::Ge(2), testing::Le(3))));
        for (const MeshRenderer* mesh : meshes)
            EXPECT_EQ(mesh->GetObject().GetLayer(), Layer::Preview);
        // Brackets the delay of the refusal button: not yet at 1.9 seconds, but there at 2.1.
        StepSeconds(1.9f);
        EXPECT_FALSE(CanPress("NoThanks"));
        StepSeconds(0.2f);
        EXPECT_TRUE(CanPress("NoThanks"));
    }
}

TEST_F(SharedScreens, TheFailedScreenWaitsForARetryAndIsMadeAgainAfterASceneLoad) {
    for (int scene = 0; scene < 2; ++scene, LoadEmptyScene()) {
        UILevelFailedController& screen = UIManager::GetUILevelFailedController();
        // A press before the showing starts must not be remembered as its answer, which the check
        // after one second proves.
        screen.GetObject().GetComponentInChildren<Button>()->Invoke();
        const Task<> showing = screen.ShowAsync();
        StepSeconds(1);
        EXPECT_FALSE(showing.IsDone());
        Press("Retry");
        Step();
        EXPECT_TRUE(showing.IsDone());
        EXPECT_FALSE(screen.GetObject().IsActiveSelf());
    }
}

TEST_F(SharedScreens, AResetStartsTheOneDayLabelAtDayOne) {
    UIManager::GetInGameBuilder().SetDay(7).Show();
    EXPECT_TRUE(IsShown("7天"));
    UIManager::Reset();
    UIManager::GetInGameBuilder().Show();
    EXPECT_TRUE(IsShown("1天"));
    UIManager::GetInGameBuilder().Hide();
    // An empty list also shows that Reset left no label of the first builder behind.
    EXPECT_TRUE(FindAll<Label>().empty());
}

TEST_F(SharedScreens, EachTapOnACampButtonGivesOneSelectionPulse) {
    Player() = {.currentDay = 2, .isUpgradeUnlocked = true, .isGardenUnlocked = true};
    const Task<> showing = AddHud(SceneObject::Create("Camp")).hud.ShowAsync(false, false);
    ASSERT_TRUE(StepUntil([&] { return showing.IsDone(); }));
    for (const char* button : {"Start", "Upgrade", "Skin", "Garden", "Setting"}) {
        // Only the pulses added since this point are compared, so those of earlier buttons do not
        // count.
        const std::size_t before = Pulses().size();
        Press(button);
        Step();
        EXPECT_THAT(std::vector(Pulses().begin() + before, Pulses().end()), ElementsAre(HapticPattern::Selection))
            << button;
    }
}

class Settings : public ScreenTest {
protected:
    UISetting& open() {
        // The panel is built inactive under a fresh object and appears only with Show; the half
        // second lets it finish opening.
        UISetting& panel = Instantiate([]() -> auto& { return Screens::AddSetting(SceneObject::Create("Hud")); });
        EXPECT_FALSE(panel.GetObject().IsActiveSelf());
        panel.Show();
        StepSeconds(0.5f);
        return panel;
    }
};

TEST_F(Settings, TheStoredHapticsSwitchIsAppliedShownAndChanged) {
    DataManager::SetHapticOn(false);
    // Applies the stored switch to Haptics, as at startup. The toggle must then agree with it, and
    // a press must change both the live and the stored value.
    AutoInitializer::OnLoad();
    EXPECT_FALSE(Haptics::IsEnabled());
    open();
    EXPECT_FALSE(FindLast<UIToggle>()->IsOn());
    Press("HapticToggle");
    EXPECT_TRUE(Haptics::IsEnabled() && DataManager::IsHapticOn());
}

TEST_F(Settings, RowsThatDoNotApplyAreLeftOut) {
    Service<RecordingHaptics>().isSupported = false;
    open();
    EXPECT_FALSE(FindButton("HapticToggle") || FindButton("Privacy"));
    // Removes the first panel, so the next open builds its rows from the new consent status.
    // ConsentClose can only be pressed if Privacy really opened the form.
    LoadEmptyScene();
    Service<DesktopKit>().settings.consentStatus = ConsentStatus::Applies;
    open();
    Press("Privacy");
    Press("ConsentClose");
}

TEST_F(Settings, TheAboutWindowOpensTheLinksAndClosesBeforeThePanel) {
    constexpr Vector2 Backdrop{20, 200};
    const UISetting& panel = open();
    Press("About");
    StepSeconds(0.5f);
    for (const char* link : {"Twitter", "Instagram", "Facebook", "YouTube", "Vorn"})
        Press(link);
    std::vector<std::string> addresses;
    for (const Link link : EnumValues<Link>())
        addresses.push_back(Links::AddressOf(link));
    // The lists are compared in order, so the buttons above have to be pressed in the order of the
    // Link enum.
    EXPECT_EQ(Service<RecordingBrowser>().addresses, addresses);
    Tap(Backdrop);
    EXPECT_TRUE(panel.IsShowing() && !FindButton("Vorn"));
    Tap(Backdrop);
    EXPECT_FALSE(panel.IsShowing());
}

} // namespace
} // namespace Keldor
