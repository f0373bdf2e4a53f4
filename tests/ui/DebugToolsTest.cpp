/*
 * Works the debug panel as a player would, by holding its corner and pressing its options, and
 * checks what ends up in memory, in the store and on the screen. The last test hosts a small
 * scripted level in LevelDebug and takes it through a loss and a win. Scene changes take effect in
 * later frames, so the tests step before they look.
 */
#include "content/screens/DebugScreens.h"
#include "day/LoadingMain.h"
#include "engine/camera/Camera.h"
#include "platform/FileStore.h"
#include "services/DataManager.h"
#include "services/debug/DebugPanel.h"
#include "services/debug/Diagnostics.h"
#include "services/debug/LevelDebug.h"
#include "ui/ScreenTest.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace Keldor {
namespace {

using Playtest::CanPress;
using SaveData::PlayerData;
using SaveData::SkinData;

class DebugTools : public ScreenTest {
protected:
    // Near the top left corner, since screen y runs upwards.
    static constexpr Vector2 Opener{28, Screen::Height - 28};

    DebugTools() {
        Screens::RegisterDebugScreens();
        DebugPanel::Initialize();
    }

    void open() {
        Service<InputQueue>().Press(Opener);
        // The extra tenth of a second makes sure that the hold is long enough in spite of rounding
        // to frames.
        StepSeconds(DebugPanel::HoldSeconds + 0.1f);
        Service<InputQueue>().Release();
        Step();
    }
    // Makes the next reads come from the store, so that what an option changed without saving is
    // lost.
    static void forgetWhatIsUnsaved() {
        PlayerData::Reset();
        SkinData::Reset();
    }
};

TEST_F(DebugTools, OnlyAHoldOpensThePanel) {
    // Repeated short touches must not add up to a hold.
    for (int taps = 0; taps < 100; ++taps)
        Tap(Opener);
    EXPECT_FALSE(CanPress("Reload"));
    open();
    Press("DebugClose");
    // Once closed, the panel must leave nothing over the screen that would catch the player's
    // touches.
    EXPECT_FALSE(Pointer::IsOverWidget(Screen::Center));
}

TEST_F(DebugTools, OptionsLeaveARecordThatLoadsAgain) {
    // ResetChest has to clear this: the record expected below leaves the field at its default.
    Player().lastChestOpenedDay = 4;
    open();
    // Wood comes in lots of 500, so two presses give 1000. Day-10 stops at day 1, and Day+1 then
    // makes it 2.
    for (const char* option : {"ProceedHarvest1min", "GiveWood", "GiveWood", "GiveCotton", "ResetChest", "Day-10",
                               "Day+1", "UnlockAll", "SwitchToWoman"})
        Press(option);
    EXPECT_TRUE(IsShown("2"));
    EXPECT_EQ(SkinData::Data().ownedSkinIds.size(), 26u);
    EXPECT_EQ(SkinData::Data().manSkinId, Skin::SkinId::WomanDefault);

    forgetWhatIsUnsaved();
    // The skins were changed in memory alone, so they are back at their defaults, while the
    // player's record below was saved.
    EXPECT_EQ(SkinData::Data(), SkinData{});
    EXPECT_EQ(Player(), (PlayerData{.currentDay = 2,
                                    .woodCount = 1000,
                                    .cottonCount = 500,
                                    .isUpgradeUnlocked = true,
                                    .isGardenUnlocked = true,
                                    .upgradeHouseLevel = 10,
                                    .upgradeDecoLevel = 11,
                                    .rabbitCount = 2,
                                    .cockCount = 2,
                                    .crabCount = 2,
                                    .dogCount = 1}));
}

TEST_F(DebugTools, ResetSaveDataRestartsAsAFreshInstall) {
    // Puts a record other than the player's in the store, which the reset must delete too.
    DataManager::SetInstallVersion("1.0");
    open();
    Press("GiveWood");
    Press("ResetSaveData");
    Step(2);
    EXPECT_TRUE(Service<MemoryFileStore>().files.empty());
    EXPECT_EQ(Player(), PlayerData{});
    EXPECT_EQ(Scenes::ActiveName(), Loading::LoadingMain::SceneName);
    EXPECT_FALSE(CanPress("Reload"));
}

TEST_F(DebugTools, TheTestSceneShowsTheCompleteScreenOnceUntilItIsReloaded) {
    open();
    Press(Ta1::Ta1::SceneName);
    // A round pays 100 wood, so the second ends at 200: the reload keeps the wood and lets the
    // level be won again.
    for (const int wood : {100, 200}) {
        Step(3);
        EXPECT_EQ(FindLast<FrameRateMeter>(), nullptr);
        Tap(Screen::Center);
        Press("Collect");
        StepSeconds(3);
        // Another tap after the reward was collected must not bring the complete screen back.
        Tap(Screen::Center);
        EXPECT_EQ(FindLast<UICompleteCommonController>(), nullptr);
        EXPECT_EQ(Player().woodCount, wood);
        // R loads the scene again; the steps at the start of the next round carry it out.
        Service<InputQueue>().PressKey("R");
    }
}

/// Asks to proceed at its start, and ends as the test says.
struct TwoPhaseLevel : LevelControllerBase {
    bool IsLevelCompleted() const override { return isWon; }
    bool IsLevelFailed() const override { return isLost; }
    Camera& GetMainCamera() const override { return *GetObject().GetComponent<Camera>(); }
    void OnStart() override {
        // The second phase begins only when the request is answered, so the flag shows that the
        // harness did so.
        RequestProceedLevelInternallyAsync().Subscribe(*this, [this] { isInSecondPhase = true; });
    }

    bool isWon = false, isLost = false, isInSecondPhase = false;
};

using Harness = ScreenTest;

TEST_F(Harness, HostsTheLevelAndLoadsItAgainAfterEitherEndsScreen) {
    Scenes::Add("Harness", [] {
        SceneObject& root = SceneObject::Create("Level");
        root.AddComponent<Camera>({});
        // The level is added while the argument is built, so it exists before the LevelDebug that
        // takes it.
        root.AddComponent<LevelDebug>({.levelController = root.AddComponent<TwoPhaseLevel>()});
    });
    Scenes::Load("Harness");
    // The loss comes first, while there is no wood yet, so the 0 expected below shows that losing
    // pays nothing.
    for (const bool wins : {false, true}) {
        Step(3);
        const Ref level = FindLast<TwoPhaseLevel>();
        EXPECT_TRUE(level->isInSecondPhase && IsShown("1天"));
        (wins ? level->isWon : level->isLost) = true;
        StepSeconds(5);
        // The end alone doesn't reload the level. It stays until the button is pressed, and the
        // reference then turns empty as the old level is destroyed.
        EXPECT_TRUE(level);
        Press(wins ? "Collect" : "Retry");
        EXPECT_TRUE(StepUntil([&] { return !level; }));
        EXPECT_EQ(Player().woodCount, wins ? 100 : 0);
    }
    // One pulse for two rounds: the win gives it and the loss doesn't.
    EXPECT_THAT(Pulses(), testing::Contains(HapticPattern::Success).Times(1));
}

} // namespace
} // namespace Keldor
