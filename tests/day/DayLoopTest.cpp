/*
 * Plays the game through short made-up campaigns and checks what the player sees, what is saved
 * and what is logged. DayLoop copies the assets, overwrites some of them and opens the game on
 * that copy, with scripted levels that finish by themselves. Opening it again within a test is a
 * restart on the same saves. Files have to be written before the start that reads them, while
 * player data and kit settings are changed after Open. Flight leaves the days aside, except in its
 * campaign test, and measures one camera transition frame by frame.
 */
#include "app/Game.h"
#include "day/DayData.h"
#include "day/DayEnvironment.h"
#include "day/DayTransition.h"
#include "day/camp/DayCamera.h"
#include "day/camp/DayChest.h"
#include "day/camp/GardenController.h"
#include "day/camp/HomeController.h"
#include "day/camp/HomeGardenController.h"
#include "day/camp/UISkin.h"
#include "engine/camera/Camera.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/LevelCatalog.h"
#include "platform/DesktopKit.h"
#include "platform/NativeCalls.h"
#include "playtest/driver/TemporaryFolder.h"
#include "services/SaveData.h"
#include "support/LevelTest.h"
#include "support/RuntimeTest.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <set>
#include <sstream>

namespace Keldor {
namespace {

using Playtest::Ads;
using Playtest::CanPress;
using Playtest::Hand;
using SaveData::PlayerData;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The script of a level, read from its JSON file. Without further fields it has one phase,
// succeeds and leaves the day as it is.
struct ScriptedData : LevelDataBase {
    explicit ScriptedData(const DataNode& node)
        : phases(node["Phases"].IntOr(1)),
          failsOnce(node["FailsOnce"].BoolOr(false)),
          givesBonusAtNight(node["GivesBonusAtNight"].BoolOr(false)) {}

    int phases;
    bool failsOnce, givesBonusAtNight;
    // Kept with the data and not in the level, so that the second try knows of the first. It is
    // mutable because the level sees its data as const.
    mutable bool hasFailed = false;
};

/// A level that plays itself.
class ScriptedLevel : public LevelControllerBase {
public:
    static ScriptedLevel& Build() {
        SceneObject& root = SceneObject::Create("Scripted", {.position = {0, 4, 0}});
        // Starts disabled and with a short far clip, so that playTask can tell that the game has
        // made it the main camera and set its clip to 200.
        root.AddComponent<Camera>({.farClip = 50}).SetEnabled(false);
        return root.AddComponent<ScriptedLevel>();
    }

    bool IsLevelCompleted() const override { return _isCompleted; }
    bool IsLevelFailed() const override { return _isFailed; }
    Camera& GetMainCamera() const override { return *GetObject().GetComponent<Camera>(); }
    void OnStart() override { playTask().Detach(*this); }

private:
    // Takes 0.3 seconds for each phase and waits between phases for the request to go on, so a
    // level of three phases waits for two requests.
    Task<> playTask() {
        const auto& data = LevelDataAs<ScriptedData>();
        EXPECT_EQ(Camera::Main(), &GetMainCamera());
        EXPECT_EQ(GetMainCamera().GetDefinition().farClip, 200);
        if (data.givesBonusAtNight) {
            GetDayCustomize()->ChangePeriod(Environment::Period::Night);
            GetDayCustomize()->AcceptedBonus();
        }
        co_await Delay(0.3f);
        for (int phase = 1; phase < data.phases; ++phase) {
            co_await RequestProceedLevelInternallyAsync().FirstAsync();
            co_await Delay(0.3f);
        }
        // The exchange marks the failure and returns the old mark in one step: the first try gets
        // false and fails, the next gets true and completes. Without FailsOnce the mark is never
        // touched.
        _isFailed = data.failsOnce && !std::exchange(data.hasFailed, true);
        _isCompleted = !_isFailed;
    }

    bool _isCompleted = false, _isFailed = false;
};

/// The real game with a campaign of the test's own, and saves that last from one run to the next.
class DayLoop : public GameTest {
protected:
    // The scripted files go in after the copy, which would otherwise run into files of the same
    // name.
    DayLoop() {
        std::filesystem::copy(Game::FoldersOfProgram().assetsFolder + "/", assets.Path(),
                              std::filesystem::copy_options::recursive);
        assets.Write("Levels/Plain.json", R"({"Type": "ScriptedData"})");
        assets.Write("Levels/Flaky.json", R"({"Type": "ScriptedData", "FailsOnce": true})");
        assets.Write("Levels/Triple.json", R"({"Type": "ScriptedData", "Phases": 3})");
        assets.Write("Levels/Bonus.json", R"({"Type": "ScriptedData", "GivesBonusAtNight": true})");
        // The garden's days are overwritten as well, so that a visit to the garden plays the
        // scripted level too.
        for (const char* sequence : {"Days/GardenPlanting.json", "Days/GardenHarvest.json"})
            assets.Write(sequence, R"({"DayLevels": ["Plain"]})");
        SetOnlyDay(R"("DayLevels": ["Plain"])");
    }
    // Quits here and not in the base class, because the two folders below are destroyed before the
    // base's destructor runs.
    ~DayLoop() override { Quit(); }

    // Takes the fields of the day as JSON without the outer braces. It replaces the whole
    // campaign, so it has to come before the start.
    void SetOnlyDay(const std::string& fields) {
        assets.Write("GameData.txt", "Only");
        assets.Write("Days/Only.json", "{" + fields + "}");
    }
    // The folders in the options are overwritten; the other options are the caller's. Returning
    // the playthrough allows Open().Start().
    Playtest::Playthrough& Open(Playtest::Playthrough::Options options = {}) {
        options.assetsFolder = assets.Path();
        options.dataFolder = saves.Path();
        Launch(options);
        // Registered anew after each launch and before the start, which refuses a level file whose
        // Type it does not know.
        LevelCatalog::Add<ScriptedData>("ScriptedData", ScriptedLevel::Build);
        return Play();
    }
    // Day 0 keeps the day that was saved: a test below restarts this way and reads day 3. Another
    // number goes to that day.
    void StartAndReachCamp(int day = 0) {
        Play().Start(day);
        ReachCamp();
    }
    /// Until the HUD has come to rest and listens.
    void ReachCamp() {
        ASSERT_TRUE(WaitUntil([] { return CanPress("Start"); }));
        Play().Wait(1);
    }
    // Taps the screen at the button's middle, as a finger would. A failed assertion leaves this
    // helper but not the test that called it.
    void Press(const char* name) {
        ASSERT_TRUE(CanPress(name)) << name;
        Tap(Playtest::MiddleOf(*Playtest::FindButton(name)));
    }
    // Looks for the exact name among active objects, so an object under a hidden parent does not
    // count.
    static bool IsShown(std::string_view name) {
        for (const SceneObject* object : AllObjects())
            if (object->IsActiveInHierarchy() && object->Name() == name)
                return true;
        return false;
    }
    // The whole text has to match: "100" is not found in a label that reads "1100".
    static bool Reads(std::string_view text) {
        for (const Label* label : FindAll<Label>())
            if (label->IsVisible() && label->Text() == text)
                return true;
        return false;
    }
    // One JSON document to a line. The file lies with the saves, so the entries of earlier runs in
    // the same test come first.
    std::vector<DataNode> Analytics() const {
        std::vector<DataNode> entries;
        std::istringstream lines(saves.Read("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);)
            entries.push_back(DataNode::Parse(line));
        return entries;
    }
    /// Each event's name with its level's id, if it has one; each property's name.
    std::vector<std::string> Logged() const {
        std::vector<std::string> names;
        for (const DataNode& entry : Analytics()) {
            const DataNode id = entry["params"]["level"];
            // An entry is either an event or a property, so the property's name is the fallback. A
            // level adds its id, as in "level_start 00011".
            names.push_back(entry["event"].StringOr(entry["property"].StringOr("")) +
                            (id.Exists() ? " " + id.String() : ""));
        }
        return names;
    }
    /// A chest day, with a growing garden and an empty purse.
    static void UnlockAll() {
        SaveData::SkinData::Data() = {};
        // The plants have 300 seconds to go, so they stay unripe while a test looks around the
        // camp. Replacing the whole record also clears what an earlier part of the test left in
        // it.
        PlayerData::Data() = {.currentDay = 5,
                              .isUpgradeUnlocked = true,
                              .isGardenUnlocked = true,
                              .harvestTime = Time::UtcNow() + 300,
                              .isGardenPlantGrowth = true};
    }
    static KitSettings& Kit() { return Service<DesktopKit>().settings; }

    // They last as long as the test, which is what lets a second Open find the first one's saves.
    TemporaryFolder assets, saves;
};

TEST_F(DayLoop, ADayWithARetryAndALevelOfThreePhasesIsLoggedInOrder) {
    SetOnlyDay(R"("DayLevels": ["Flaky", "Triple", "Plain"])");
    Open();
    // With both waits at zero an interstitial is due after each level, which makes the order of
    // the log predictable.
    Kit().firstInterstitialAfter = Kit().interstitialInterval = 0;
    StartAndReachCamp();
    // The condition runs again and again while the day is played, so its two checks watch the
    // changes between levels too: there is a main camera, and at most the old level and the next
    // exist together.
    Play().PlayUntil([] {
        EXPECT_TRUE(Camera::Main()) << "frame " << Time::Frame();
        EXPECT_LE(FindAll<ScriptedLevel>().size(), 2u);
        return PlayerData::Data().currentDay == 2 && CanPress("Start");
    });

    // The retry starts the day again under the same id, 00011. The level of three phases takes
    // three ids, 00012 to 00014, so the plain level after it is 00015.
    const char* ad = "ad_imp_inter";
    EXPECT_THAT(Logged(), ElementsAreArray<std::string>({"install_version",
                                                         "install_time",
                                                         "ab_pattern",
                                                         "install",
                                                         "day_start",
                                                         "level_start 00011",
                                                         "level_failed 00011",
                                                         ad,
                                                         "day_start",
                                                         "level_start 00011",
                                                         "level_complete 00011",
                                                         ad,
                                                         "level_start 00012",
                                                         "level_complete 00012",
                                                         ad,
                                                         "level_start 00013",
                                                         "level_complete 00013",
                                                         ad,
                                                         "level_start 00014",
                                                         "level_complete 00014",
                                                         ad,
                                                         "level_start 00015",
                                                         "level_complete 00015",
                                                         "day_complete",
                                                         ad}));
    // One day's pay; the failed try takes nothing off.
    EXPECT_EQ(PlayerData::Data().woodCount, 100);
    EXPECT_FALSE(IsShown("Levels"));
    EXPECT_TRUE(Reads("2天"));
}

TEST_F(DayLoop, ALevelChangesTheSkyAndThePayForItsDayOnly) {
    assets.Write("Days/First.json", R"({"DayLevels": ["Bonus"]})");
    // The 1 makes First a one-time day, so the day after it comes from Only.
    assets.Write("GameData.txt", "First,1\nOnly");
    Open().Start();
    // Stops when the day is counted but the camp is not yet back, while the level's night still
    // holds.
    Play().PlayUntil([] { return PlayerData::Data().currentDay == 2; });
    EXPECT_EQ(FindLast<Day::DayEnvironment>()->GetPeriod(), Environment::Period::Night);
    // Playing no days just brings the game to the next camp, where noon is back and the pay is in:
    // 150 with the bonus.
    Play().PlayDays(0);
    EXPECT_EQ(FindLast<Day::DayEnvironment>()->GetPeriod(), Environment::Period::Noon);
    EXPECT_EQ(PlayerData::Data().woodCount, 150);
    Play().PlayDays(1);
    // An ordinary day adds 100 to the 150, so the bonus has not carried over.
    EXPECT_EQ(PlayerData::Data().woodCount, 250);
}

TEST_F(DayLoop, TheDayIsSavedWhenItsLevelsEndAndThePayWhenItIsCollected) {
    Open().Start();
    // Leaves in the middle of a level, before the day has been saved; the restart has to find day
    // 1 again.
    Play().PlayUntil([] { return FindLast<ScriptedLevel>() != nullptr; });
    Open().Start();
    EXPECT_EQ(PlayerData::Data().currentDay, 1);

    // Leaves between the two saves: the day has moved on, but the pay was not collected and is
    // lost.
    Play().PlayUntil([] { return PlayerData::Data().currentDay == 2; });
    Open().Start();
    EXPECT_EQ(PlayerData::Data().currentDay, 2);
    EXPECT_EQ(PlayerData::Data().woodCount, 0);

    // Day 2 is played to its end and its 100 collected, so the next restart finds day 3 and the
    // money.
    Play().PlayDays(1);
    Open();
    StartAndReachCamp();
    EXPECT_TRUE(Reads("3天"));
    EXPECT_TRUE(Reads("100"));
}

TEST_F(DayLoop, TheReviewComesAfterDayTwoAndAFreeRewardUntilItIsOwned) {
    SetOnlyDay(R"("DayLevels": ["Plain"], "FRewardType": "Fish")");
    const auto isOfferedToday = [&] {
        bool isOffered = false;
        // Looks for the offer on each check, because it has gone again by the time the next camp
        // is ready. The day is captured once, when the condition is made, as the number to get
        // past.
        Play().PlayUntil([&, day = PlayerData::Data().currentDay] {
            isOffered |= IsShown("UIFReward");
            return PlayerData::Data().currentDay > day && CanPress("Start");
        });
        return isOffered;
    };
    Open().Start();
    EXPECT_TRUE(isOfferedToday());
    EXPECT_EQ(Service<DesktopNativeCalls>().reviewDialogCount, 0);

    // The reward of the first day was not taken, so it is offered again. Accepting it here is what
    // ends the offers in the run below.
    Open({.ads = Ads::Accept}).Start();
    EXPECT_TRUE(isOfferedToday());
    EXPECT_EQ(Service<DesktopNativeCalls>().reviewDialogCount, 1);

    Open().Start();
    EXPECT_FALSE(isOfferedToday());
    // The count belongs to the run and not to the saves, so it starts from zero after each Open.
    EXPECT_EQ(Service<DesktopNativeCalls>().reviewDialogCount, 0);
}

TEST_F(DayLoop, PastItsEndTheListRepeatsWithoutItsOneTimeDays) {
    // A 1 after the name marks a one-time day, while a 0 reads like no mark at all. After D5 the
    // list goes on as D1, D3, D5, then D1 again.
    assets.Write("GameData.txt", "D1\nD2,1\nD3\nD4,1\nD5,0");
    // Each day gets its place in the list as its light angle, which tells later which entry is
    // being played.
    for (int entry = 1; entry <= 5; ++entry)
        assets.Write(fmt::format("Days/D{}.json", entry),
                     fmt::format(R"({{"LightAngle": {}, "DayLevels": ["Plain"]}})", entry));
    Open();
    StartAndReachCamp();
    std::vector<float> entries;
    // The angle is read in the camp before the day is played, so nine readings cover one full
    // pass, one pass of three and the start of another.
    for (int day = 1; day <= 9; ++day, Play().PlayDays(1))
        entries.push_back(FindLast<Day::DayEnvironment>()->LightAngle());
    EXPECT_THAT(entries, ElementsAre(1, 2, 3, 4, 5, 1, 3, 5, 1));
}

TEST_F(DayLoop, AFaultyCampaignStopsTheStartAndNamesItsFile) {
    assets.Write("Days/Empty.json", R"({"DayLevels": []})");
    assets.Write("Days/Bare.json", "{}");
    assets.Write("Days/Lost.json", R"({"DayLevels": ["Plain", "Nowhere"]})");
    assets.Write("Days/Snowy.json", R"({"DayLevels": ["Plain"], "Weather": "Snowy"})");
    // The list comes first, then a part of the message it must cause. "Only,1" is refused because
    // a list of one-time days leaves nothing to repeat.
    const std::pair<const char*, const char*> cases[] = {
        {"\n", "GameData.txt"},
        {"Only,1", "GameData.txt"},
        {"Only\nMissing",
         "GameData.txt: expected the name of a day, found \"Missing\" (there is no Days/Missing.json)"},
        {"Only\nEmpty", "Days/Empty.json: DayLevels"},
        {"Bare", "Days/Bare.json: DayLevels"},
        {"Only\nLost",
         "Days/Lost.json: DayLevels[1]: expected the name of a level asset (there is no Levels/Nowhere.json)"},
        {"Snowy", "Days/Snowy.json: Weather"}};
    // The faulty days stay in the folder throughout; the list decides which of them the start runs
    // into.
    for (const auto& [list, message] : cases) {
        assets.Write("GameData.txt", list);
        EXPECT_THAT([&] { Open().Start(); }, testing::ThrowsMessage<DataError>(HasSubstr(message))) << list;
    }
}

using DayAsset = RuntimeTest;

TEST_F(DayAsset, AMissingOneIsRefusedWithItsPathAloneAndTheHelpIsLogged) {
    EXPECT_THAT([] { DayData::GetDayData("Gone"); },
                testing::ThrowsMessage<DataError>("DayData not found. path=Days/Gone"));
    // The exception carries the bare path, and the explanation for whoever edits the assets goes
    // to the log.
    EXPECT_THAT(TakeErrors(), ElementsAre("The assets folder has no Days/Gone.json."));
}

TEST_F(DayLoop, AFaultyFileThatNoDayNamesStopsTheStartToo) {
    // Kept because the loop overwrites this file and then deletes it.
    const std::string links = assets.Read("Links.json");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Levels/Stray.json", R"({"Type": "NoSuchData"})", "Levels/Stray.json: Type"},
        {"Links.json", R"({"Twitter": 3})", "Links.json: Twitter"}};
    for (const auto& [file, text, message] : cases) {
        assets.Write(file, text);
        EXPECT_THAT([&] { Open().Start(); }, testing::ThrowsMessage<DataError>(HasSubstr(message))) << file;
        // Taken away again, so that the next case meets its own fault and not this one.
        std::filesystem::remove(assets.Path() + "/" + file);
    }
    assets.Write("Links.json", links);
    // With the stray file gone and the links restored the same start succeeds, so the refusals
    // came from those files.
    EXPECT_NO_THROW(Open().Start());
}

TEST_F(DayLoop, ACampThatCannotBeBuiltEndsTheRunAndNamesItsFile) {
    assets.Write("Prices.json", "{}");
    // The start itself gets through: the prices are first needed when the camp is built, so the
    // error comes out of the wait below.
    Open().Start();
    EXPECT_THAT([&] { Play().Wait(2); }, testing::ThrowsMessage<DataError>(HasSubstr("Prices.json")));
}

TEST_F(DayLoop, TheLoadingScreenWaitsOneToTenSecondsForTheKitAndLogsTheInstallOnce) {
    // The stay is the kit's own time held between 1 and 10 seconds: 0 becomes 1, 4 stays 4 and
    // 1000 becomes 10.
    for (const auto& [kitSeconds, staySeconds] : {std::pair{0.0f, 1.0f}, {4, 4}, {1000, 10}}) {
        Open();
        // Set between Open and Start, before the loading screen begins to wait.
        Kit().initializeAfter = kitSeconds;
        Play().Start();
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "Day"; }));
        EXPECT_NEAR(Time::Now(), staySeconds, 0.1);
    }
    // Three runs on the same saves: the install entries come from the first, and each run logs its
    // ab_pattern.
    EXPECT_THAT(Logged(),
                ElementsAre("install_version", "install_time", "ab_pattern", "install", "ab_pattern", "ab_pattern"));
    // Entry 1 is the install time, ten digits from the year down to the hour, such as 2031040917.
    EXPECT_THAT(Analytics().at(1)["value"].String(), testing::MatchesRegex("20[0-9]{2}[01][0-9][0-3][0-9][0-2][0-9]"));
}

TEST_F(DayLoop, TheChestPaysOnlyForAnEarnedAdAndStaysAwayAfterARestart) {
    const auto tapChest = [&] {
        Tap(Playtest::ScreenPointOf(FindLast<Day::DayChest>()->GetTreasurePosition() + Vector3::Down * 0.2f));
        Play().Wait(0.5f);
    };
    Open();
    StartAndReachCamp(5);
    // Neither kind of trouble may open an ad, and the chest has to stay usable for the tries that
    // follow.
    for (const KitSettings::Advertisement trouble : {KitSettings::Advertisement{false, false}, {true, true}}) {
        Kit().rewarded = trouble;
        tapChest();
        EXPECT_FALSE(Service<DesktopKit>().IsShowingAd());
    }
    Kit().rewarded = {.isReady = true};
    tapChest();
    // Closes the ad before its reward is earned. The five seconds give a payment that should not
    // come the time to show itself.
    Press("AdClose");
    Play().Wait(5);
    EXPECT_EQ(PlayerData::Data().woodCount, 0);
    EXPECT_FALSE(FindLast<Day::DayChest>()->IsOpened());

    tapChest();
    // Lets the bot's hand collect the reward, this time with the ad seen through.
    Play().Perform([](Hand& hand) { return hand.TapButton("AdCollect"); });
    ASSERT_TRUE(WaitUntil([] { return Reads("400"); }));
    Play().Wait(1);
    // An opened chest no longer answers, although an ad is still ready.
    tapChest();
    EXPECT_FALSE(Service<DesktopKit>().IsShowingAd());
    EXPECT_THAT(saves.Read("analytics.jsonl"), HasSubstr("\"chest\""));

    // After the restart the wood is still there and the chest is not built at all.
    Open();
    StartAndReachCamp();
    EXPECT_EQ(PlayerData::Data().woodCount, 400);
    EXPECT_FALSE(FindLast<Day::DayChest>());
}

TEST_F(DayLoop, TheHudShowsWhatIsUnlockedAndTheGardensTime) {
    // Asks for the badge's own flag, which does not depend on whether its parents are shown.
    const auto hasBadge = [](const char* button) {
        return Playtest::FindButton(button)->GetTransform().Find("Badge")->GetObject().IsActiveSelf();
    };
    Open();
    StartAndReachCamp();
    for (const char* name : {"Upgrade", "Skin", "Garden", "Cotton"})
        EXPECT_FALSE(IsShown(name)) << name;

    Open();
    PlayerData& player = PlayerData::Data();
    player.isUpgradeUnlocked = player.isGardenUnlocked = player.isGardenPlantGrowth = true;
    player.woodCount = 100'000;
    StartAndReachCamp(2);
    // Set once the camp is reached, so that the way there takes nothing off. 245.5 seconds read as
    // 04:05, and the half second keeps the passing frame from turning it into 04:04.
    player.harvestTime = Time::UtcNow() + 245.5;
    Play().Step();
    EXPECT_TRUE(IsShown("Cotton") && Reads("04:05"));
    EXPECT_TRUE(hasBadge("Upgrade"));
    EXPECT_FALSE(hasBadge("Skin") || hasBadge("Garden"));

    // Moves the wall clock past the remaining 245.5 seconds instead of waiting for them.
    Service<Clock>().utcOffset += 246;
    Play().Step();
    EXPECT_FALSE(Reads("04:05"));
    EXPECT_TRUE(hasBadge("Garden"));
}

TEST_F(DayLoop, TheGardenRipensAtMostAGrowthFromNowWhicheverWayTheWallClockMoves) {
    using Stage = Day::GardenController::GardenStatus;
    Open();
    PlayerData& player = PlayerData::Data();
    player.isGardenUnlocked = player.isGardenPlantGrowth = true;
    StartAndReachCamp(2);
    const auto& plot = *FindLast<Day::GardenController>();
    // The step lets the game notice the new time before anything is checked.
    const auto moveClock = [&](double seconds) {
        Service<Clock>().utcOffset += seconds;
        Play().Step();
    };

    // Set back an hour four minutes into the growth, the clock would leave an hour and a minute to go.
    player.harvestTime = Time::UtcNow() + 60;
    // The 3660 seconds this leaves are cut to one whole growth, 300 seconds, and the plants look
    // freshly planted.
    moveClock(-3600);
    EXPECT_TRUE(Reads("05:00"));
    EXPECT_EQ(plot.Status(), Stage::Small);
    // 300 less 240 leaves a minute, and the frame that passes turns it into 00:59.
    moveClock(240);
    EXPECT_TRUE(Reads("00:59"));
    EXPECT_EQ(plot.Status(), Stage::Medium);
    moveClock(60);
    EXPECT_EQ(plot.Status(), Stage::Large);

    // Set forward, it ripens the plants at once.
    Day::GardenController::StartGrowth();
    // Moves nothing; it only steps a frame so that the plot shows the new growth.
    moveClock(0);
    EXPECT_EQ(plot.Status(), Stage::Small);
    moveClock(365 * 24 * 3600.0);
    EXPECT_EQ(plot.Status(), Stage::Large);
    // The garden's own status has to agree with the plants in the plot.
    EXPECT_EQ(Day::HomeGardenController::GetGardenStatus(), Day::HomeGardenController::GardenStatus::Harvest);
}

TEST_F(DayLoop, TheCampsCameraFollowsADragWithinItsLimitAndSpringsBack) {
    // Brings the angle into a signed range, so that 350 degrees reads as -10.
    const auto yaw = [] { return DeltaAngle(0, Camera::Main()->GetTransform().EulerAngles().y); };
    const auto dragTo = [&](float x) {
        Service<InputQueue>().Move({x, 1000});
        Play().Step();
    };
    Open();
    StartAndReachCamp();
    Service<InputQueue>().Press({0, 1000});
    Play().Step();
    dragTo(360);
    EXPECT_NEAR(yaw(), -10, 0.01f);
    // 360 pixels turned the camera by 10 degrees. At that rate 1080 would give 30, but the limit
    // holds it at 20.
    dragTo(1080);
    EXPECT_NEAR(yaw(), -20, 0.01f);
    Service<InputQueue>().Release();
    Play().Wait(4);
    EXPECT_NEAR(yaw(), 0, 0.1f);

    // Five to the side and five ahead is a yaw of 45 degrees. The drag that follows must not add
    // to it while the camera looks at its target.
    FindLast<Day::DayCamera>()->LookTarget(Camera::Main()->GetTransform().Position() + Vector3{5, -3, 5});
    Service<InputQueue>().Press({500, 1000});
    Play().Step();
    dragTo(1000);
    Play().Wait(1.5f);
    EXPECT_NEAR(yaw(), 45, 1);
}

TEST_F(DayLoop, EachScreenGivesTheCampBackAsItWasAndTheBotCanTakeOverInAny) {
    // The buttons to press one after the other. The last way reaches the garden through the
    // wardrobe instead of from the camp.
    const std::vector<const char*> ways[] = {{"Upgrade"}, {"Skin"}, {"Garden"}, {"Setting"}, {"Skin", "SkinGarden"}};
    Open();
    UnlockAll();
    StartAndReachCamp();
    // Taken before the first screen opens, as the state that each of them has to restore.
    const Ref<Camera> camera = Camera::Main();
    const Vector3 home = camera->GetTransform().Position();
    const float fieldOfView = camera->FieldOfView();
    for (const auto& buttons : ways) {
        SCOPED_TRACE(buttons.back());
        for (const char* button : buttons) {
            Press(button);
            Play().Wait(4);
            EXPECT_FALSE(CanPress("Start"));
        }
        // From here the bot has to find its own way out of whichever screen is open.
        Play().PlayUntil([] { return CanPress("Start"); });
        // Gives the camera a second to settle before its place is compared.
        Play().Perform([](Hand& hand) { return hand.Wait(1); });
        EXPECT_EQ(Camera::Main(), camera.Get());
        EXPECT_NEAR(Distance(camera->GetTransform().Position(), home), 0, 0.001f);
        EXPECT_NEAR(camera->FieldOfView(), fieldOfView, 0.001f);
    }

    // Start wins over a screen in the same frame.
    for (const char* button : {"Upgrade", "Start"})
        Playtest::FindButton(button)->Invoke();
    Play().Wait(0.1f);
    EXPECT_TRUE(FindLast<Day::HomeController>()->IsLevelCompleted());
}

TEST_F(DayLoop, AFingerStillDownFromTheLevelBeforeWritesNothingUntilItIsLiftedAndPutDownAgain) {
    // WriteSos comes from the copied assets, so the finger is carried from a scripted level into a
    // real one.
    SetOnlyDay(R"("DayLevels": ["Plain", "WriteSos"])");
    Open();
    Kit().firstInterstitialAfter = 1000; // a card would hide the finger from the game by itself
    StartAndReachCamp();
    Press("Start");
    ASSERT_TRUE(WaitUntil([] { return FindLast<ScriptedLevel>() != nullptr; }));

    // Pulses from before do not count, so the later checks compare with this number.
    const std::size_t pulses = Pulses().size();
    InputQueue& queue = Service<InputQueue>();
    constexpr Vector2 Sand{540, 880};
    // Goes down while the plain level is still running and is held across the change.
    queue.Press(Sand);
    ASSERT_TRUE(WaitUntil([] { return IsShown("WritingArea"); }));
    // A second finger-down is not sent: the held finger moves over the sand for 60 frames, which
    // would draw a line if the level took it for a new touch.
    for (int frame = 0; frame < 60; ++frame) {
        queue.Move(Sand + Vector2{static_cast<float>(frame), 0});
        Play().Step();
    }
    EXPECT_EQ(Pulses().size(), pulses) << "no stone";
    EXPECT_TRUE(IsShown("Tutorial"));

    queue.Release();
    Play().Step();
    // The same spot as before, so the new touch is the one thing that has changed.
    queue.Press(Sand);
    Play().Wait(0.5f);
    EXPECT_FALSE(IsShown("Tutorial"));
    EXPECT_GT(Pulses().size(), pulses + 10);
    queue.Release();
    Play().Step();
}

TEST_F(DayLoop, NothingAtTheTopIsCutOffByTheScreensEdgeAsACampScreenComesAndGoes) {
    // Looks at visible widgets whose centre is in the top quarter; y grows upwards, so max.y is
    // their upper edge. Half a pixel is allowed for rounding.
    const auto expectWithinTheTop = [](const char* moment) {
        for (const Widget* widget : FindAll<Widget>()) {
            const Rect seen = widget->ScreenRect();
            if (widget->IsVisible() && seen.Center().y > Screen::Height * 0.75f)
                EXPECT_LE(seen.max.y, Screen::Height + 0.5f) << moment << " " << widget->Name();
        }
    };
    Open();
    UnlockAll();
    StartAndReachCamp();
    for (const auto& [open, back] : {std::pair{"Upgrade", "UpgradeBack"}, {"Skin", "SkinBack"}}) {
        Press(open);
        // Checked after each frame of the movement, since a widget may overshoot the edge and
        // still come to rest inside it.
        for (int frame = 0; frame < 40; ++frame) {
            Play().Step();
            expectWithinTheTop(open);
        }
        Play().Wait(1);
        Press(back);
        for (int frame = 0; frame < 40; ++frame) {
            Play().Step();
            expectWithinTheTop(back);
        }
        // Waits for the camp's HUD to be back before the next screen is opened.
        ReachCamp();
    }
}

TEST_F(DayLoop, TheWardrobesWaitingMarkLeavesTheFaceOfTheSkinInSight) {
    Open();
    UnlockAll();
    StartAndReachCamp();
    Press("Skin");
    Play().Wait(1);
    // Counted so that the test fails if the wardrobe has no cells to look at.
    int cells = 0;
    for (const Day::UISkinCell* cell : FindAll<Day::UISkinCell>()) {
        const Transform& parts = cell->GetTransform();
        const Rect waiting = parts.Find("Waiting")->GetObject().GetComponent<Widget>()->ScreenRect();
        const Rect picture = parts.Find("Thumbnail")->GetObject().GetComponent<Widget>()->ScreenRect();
        // The face is in the picture's upper half.
        EXPECT_LT(waiting.max.y, picture.Center().y);
        ++cells;
    }
    EXPECT_GT(cells, 0);
}

TEST_F(DayLoop, TheBonfiresFlamesAreNotSeenOverTheBench) {
    // About the flames of the camp's bonfire, across its middle from its foot.
    constexpr Vector3 FlameLow{-0.45f, 0.2f, 0}, FlameHigh{0.45f, 1.4f, 0};
    Open();
    UnlockAll();
    // Set before the camp is started, so that it is built with these decorations.
    PlayerData::Data().isBonfireUnlocked = true;
    PlayerData::Data().upgradeDecoLevel = 2;
    StartAndReachCamp();
    const Camera& camera = *Camera::Main();
    SceneObject* bench = nullptr;
    const SceneObject* bonfire = nullptr;
    for (SceneObject* object : AllObjects()) {
        if (object->IsActiveInHierarchy() && object->Name() == "Bench")
            bench = object;
        // Takes the bonfire under Decorations and passes over other objects of that name.
        if (object->IsActiveInHierarchy() && object->Name() == "Bonfire" && object->Parent() &&
            object->Parent()->Name() == "Decorations")
            bonfire = object;
    }
    ASSERT_TRUE(bench && bonfire);
    const Vector3 foot = bonfire->GetTransform().Position();
    // The flames become a flat rectangle on the screen. Depth is set to 0 here and for the bench's
    // points, so that Contains compares x and y alone.
    Bounds flames;
    for (const Vector3 corner :
         {FlameLow, FlameHigh, Vector3{FlameLow.x, FlameHigh.y, 0}, Vector3{FlameHigh.x, FlameLow.y, 0}})
        flames.Include(Vector3{camera.WorldToScreenPoint(foot + corner).XY(), 0});
    int points = 0;
    for (const MeshRenderer* model : bench->GetComponentsInChildren<MeshRenderer>()) {
        // Mesh points are local to their model and have to go through the world to reach the
        // screen.
        const Matrix4 toWorld = model->GetTransform().LocalToWorld();
        for (const Vector3 point : model->GetMesh()->positions) {
            const Vector3 seen{camera.WorldToScreenPoint(toWorld.MultiplyPoint(point)).XY(), 0};
            EXPECT_FALSE(flames.Contains(seen)) << seen.x << " " << seen.y;
            ++points;
        }
    }
    // A bench without points would pass the loop untested.
    EXPECT_GT(points, 0);
}

TEST_F(DayLoop, ReloadingOrQuittingAtAnyMomentOfADayIsSafe) {
    SetOnlyDay(R"("DayLevels": ["Flaky", "Triple"], "FRewardType": "Fish")");
    constexpr int MomentsInARun = 4;
    constexpr float SecondsApart = 0.7f;
    bool hasReachedNextCamp = false;
    // Cuts the same day off at a later moment each time, 1.2 seconds in, then 1.9, 2.6 and so on,
    // until a run gets as far as the next camp.
    for (int moment = 0; !hasReachedNextCamp; ++moment) {
        SCOPED_TRACE(moment);
        // Moments 0, 4, 8 and so on quit the whole game and open it again; the three after each
        // reload the scene within the running game.
        if (moment % MomentsInARun == 0)
            Open({.fps = 15, .ads = Ads::Accept, .usesCamp = true}).Start();
        else
            Scenes::Load("Day");
        Kit().firstInterstitialAfter = Kit().interstitialInterval = 0;
        Kit().rewardAfter = 0.3f;
        // Puts the player back on day 5 whatever the last cut left behind, which is why getting
        // past 5 means that this day was finished.
        UnlockAll();
        // The end is worked out once, when the condition is made, so it does not move along with
        // the clock.
        Play().PlayUntil([&, end = Time::RealNow() + 1.2 + moment * SecondsApart] {
            hasReachedNextCamp = PlayerData::Data().currentDay > 5 && CanPress("Start");
            return hasReachedNextCamp || Time::RealNow() >= end;
        });
    }
}

// Flies one camera from the origin to a point straight ahead. Begin sets the flight up and returns
// its task; Finish has to follow, as it fills the result while it waits.
class Flight : public GameTest {
protected:
    struct Result {
        // Measured from the call of Finish, not from Begin.
        float seconds = 0, highest = 0;
        bool hasMetScenery = false;
        /// The props, by their place among all that flights keep clear of, that the flight came nearer to than their
        /// room.
        std::set<std::size_t> met;
        std::vector<std::string> reported;
    };

    static Camera& AddCamera(const char* name, Vector3 position, float fieldOfView = 60) {
        return SceneObject::Create(name, {position}).AddComponent<Camera>({.fieldOfView = fieldOfView});
    }
    Task<> Begin(float distance, bool isImmediately, bool isWithAds) {
        result = {};
        // Placed away from the route, so that the transition has to bring it to the first camera
        // itself.
        flier = AddCamera("Flier", {9, 9, 9});
        // Replaces the transition of an earlier flight. The callback is attached before Transit,
        // so that the first change of camera is reported too.
        transition.emplace(flier).OnCameraChanged = [this](Camera& camera) {
            result.reported.push_back(camera.Name());
        };
        // Kept for Finish, which needs the far end of the flight to work out the room of each
        // prop.
        end = {0, 0, distance};
        return transition->Transit(AddCamera("From", {}), AddCamera("To", end, 40), isImmediately, isWithAds);
    }
    void Finish(const Task<>& flight) {
        const double start = Time::Now();
        // The condition does the measuring: it notes the height and the props that are too near at
        // each check, as well as asking whether the flight is done.
        ASSERT_TRUE(WaitUntil([&] {
            const Vector3 position = flier->GetTransform().Position();
            result.highest = Max(result.highest, position.y);
            const std::vector<Bounds> all = Service<Day::Airspace>().All();
            for (std::size_t prop = 0; prop < all.size(); ++prop)
                if (all[prop].DistanceTo(position) < Day::Airspace::RoomFrom(all[prop], {}, end)) {
                    result.hasMetScenery = true;
                    result.met.insert(prop);
                }
            return flight.IsDone();
        }));
        result.seconds = Time::Now() - start;
        EXPECT_EQ(Camera::Main()->Name(), "To");
        EXPECT_FALSE(flier->IsEnabled());
    }

    std::optional<Day::DayTransition> transition;
    Ref<Camera> flier;
    Vector3 end;
    Result result;
};

TEST_F(Flight, LastsOneToThreeSecondsAndEndsAtTheNextCamera) {
    // Distance and time. They fit three units a second held between one and three seconds: 1.5
    // units would take half a second but get one, and 30 would take ten but get three.
    for (const auto& [distance, seconds] : {std::pair{0.0f, 1.0f}, {1.5f, 1}, {6, 2}, {30, 3}}) {
        Launch({.ads = Ads::None});
        Finish(Begin(distance, false, true));
        EXPECT_NEAR(result.seconds, seconds, 0.06f);
        EXPECT_NEAR(Distance(flier->GetTransform().Position(), {0, 0, distance}), 0, 0.01f);
        EXPECT_NEAR(flier->FieldOfView(), 40, 0.05f);
        EXPECT_NEAR(result.highest, 0, 0.001f);
        // The flying camera takes over first and hands on to the target at the end.
        EXPECT_THAT(result.reported, ElementsAre("Flier", "To"));
    }
    // An immediate change takes no time and never reports the flying camera.
    Finish(Begin(6, true, false));
    EXPECT_EQ(result.seconds, 0);
    EXPECT_THAT(result.reported, ElementsAre("To"));
}

TEST_F(Flight, RisesOverTerrainOnly) {
    for (const Layer layer : {Layer::Default, Layer::Terrain}) {
        Launch();
        // Half-way under the route, with its top at -0.3. On the terrain layer it lifts the flight
        // to 1; on the default layer it changes nothing.
        SceneObject& hill = SceneObject::Create("Hill", {.position = {0, -1.3f, 3}});
        hill.SetLayer(layer);
        hill.AddComponent<Collider>({.shape = ColliderShape::Sphere{1}});
        Finish(Begin(6, false, false));
        EXPECT_NEAR(result.highest, layer == Layer::Terrain ? 1 : 0, 0.02f);
    }
}

TEST_F(Flight, GoesOverOrAroundTheSceneryAndClimbsNoHigherThanItMust) {
    // A palm's crown across the way, one off to the side, a trunk too tall to climb over, and a cliff. Half-way, the
    // way keeps each one's reach, or half as much room as the cameras at its ends have.
    const struct {
        // The prop, the range for the highest point of the flight, and whether the flight has to
        // come too near. The cliff is 40 wide and reaches up to 40, so there is no way round or
        // over it.
        Bounds palm;
        float lowest, highest;
        bool meets;
    } cases[] = {
        {{{-1, -3, 4.5f}, {1, 1.2f, 5.5f}}, 3.4f, 7, false},
        {{{3, -3, 4.5f}, {5, 3, 5.5f}}, 0, 0, false},
        {{{-0.5f, -3, 4.5f}, {0.5f, 40, 5.5f}}, 0, 1.5f, false},
        {{{-20, -3, 4.5f}, {20, 40, 5.5f}}, 0, 14, true},
    };
    for (const auto& [palm, lowest, highest, meets] : cases) {
        Launch();
        // Replaces the whole list, so that the prop of this case is the one thing to avoid.
        Service<Day::Airspace>().obstacles = {palm};
        Finish(Begin(10, false, false));
        EXPECT_GE(result.highest, lowest);
        EXPECT_LE(result.highest, highest);
        EXPECT_EQ(result.hasMetScenery, meets);
    }
}

TEST_F(Flight, GivesUpRoomOnlyFromThePropThatLeavesItNoWay) {
    // A wide crown low over the first camera leaves no way that rises: the flight must pass nearer to it than its
    // room. The rock half-way that it goes around still keeps all of its reach.
    Launch();
    // The order matters: the crown is prop 0 and the rock prop 1, and the set checked below may
    // hold the crown alone.
    const Bounds crown{{-8, 1.8f, -3}, {8, 3, 7}}, rock{{-0.5f, -1, 4.5f}, {0.5f, 0.5f, 5.5f}};
    Service<Day::Airspace>().obstacles = {crown, rock};
    Finish(Begin(10, false, false));
    EXPECT_THAT(result.met, ElementsAre(0));
}

TEST_F(Flight, KeepsClearOfALevelsOwnTreesWhileTheyAreShown) {
    for (const bool isTreeThere : {true, false}) {
        Launch();
        // Emptied, so that the grove is the one obstacle left.
        Service<Day::Airspace>().obstacles.clear();
        SceneObject& grove = SceneObject::Create("Grove", {.position = {0, 0, 5}});
        // The box is relative to its object: with the grove at z = 5 it spans 4.5 to 5.5, the same
        // crown as in the test of the scenery above.
        grove.AddComponent<Day::Obstruction>({{{{-1, -3, -0.5f}, {1, 1.2f, 0.5f}}}});
        grove.SetActive(isTreeThere);
        Finish(Begin(10, false, false));
        EXPECT_EQ(result.highest > 3, isTreeThere);
        // With the grove hidden the flight stays low and passes right through its box, so a hidden
        // tree must not be listed as scenery either.
        EXPECT_FALSE(result.hasMetScenery);
    }
}

TEST_F(Flight, NoFlightOfTheCampaignComesNearThePalmsBushesOrRocksOrShowsTheCastawayTwice) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The campaign is played in the release build";
#endif
    // Counts the days in the list of the program's own assets, so the test grows with the
    // campaign.
    std::ifstream campaign(Game::FoldersOfProgram().assetsFolder + "/GameData.txt");
    int days = 0;
    for (std::string line; std::getline(campaign, line);)
        days += line.starts_with("Day");
    // With no day counted the test would pass without a flight.
    ASSERT_GT(days, 0);
    // The driver logs an error for a flight that comes within reach of the scenery or has two castaways in its
    // picture, which fails the test; the camp's garden has flights of its own.
    Launch({.usesCamp = true});
    Play().Start();
    Play().PlayDays(days);
}

TEST_F(Flight, StandsStillHalfWayWhileAnInterstitialIsOpen) {
    Launch();
    // Makes the interstitial due on the first flight.
    Service<DesktopKit>().settings.firstInterstitialAfter = 0;
    const Task<> flight = Begin(6, false, true);
    // Far longer than the two seconds of a flight over 6 units, so a camera still at 3 has been
    // held there.
    Play().Wait(10);
    EXPECT_NEAR(flier->GetTransform().Position().z, 3, 0.15f);
    Tap(Playtest::MiddleOf(*Playtest::FindButton("AdClose")));
    Finish(flight);
    // Finish starts its clock after the ad is closed, which leaves the second half of the flight:
    // one second.
    EXPECT_NEAR(result.seconds, 1, 0.1f);
}

} // namespace
} // namespace Keldor
