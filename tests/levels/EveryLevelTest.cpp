/*
 * Plays each level asset with the bot under many conditions: different seeds, ads accepted or
 * declined, a low frame rate, losing on purpose, idling, bursts of random input and destruction
 * midway. The asset's name is the test parameter, and the fixture's expect methods each open the
 * level afresh, some of them several times. Measured run lengths are fed back in to choose the
 * moments for bursts and destruction, which counts on the clock starting over with each Open. A
 * separate test breaks single numbers in copied assets and checks the error text.
 */
#include "app/Game.h"
#include "engine/core/Build.h"
#include "framework/LevelCatalog.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/LevelTest.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <regex>
#include <set>

// What holds for every level asset. A new asset is taken up by itself.
namespace Keldor {
namespace {

using Playtest::Ads;
using Playtest::Outcome;

// Finds the assets beside the running program, through the Linux link to its own executable, so
// the working directory does not matter. The set puts the names in order, while a directory is
// listed in no particular one.
std::set<std::string> levelAssets() {
    std::set<std::string> names;
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    for (const auto& file : std::filesystem::directory_iterator(program.parent_path() / "assets" / "Levels"))
        names.insert(file.path().stem());
    return names;
}

/// A debug build is there to be sanitized, and is many times slower: it tries fewer cases.
int scaled(int inRelease, int inDebug) {
    return Build::IsDebug() ? inDebug : inRelease;
}

class EveryLevel : public LevelTest, public testing::WithParamInterface<std::string> {
protected:
    void expectWinsOnEverySeed() {
        // A release build plays seeds 1 to 10, the even ones accepting ads. A debug build plays
        // seed 1 alone, with ads declined.
        for (int seed = 1; seed <= scaled(10, 1); ++seed) {
            SCOPED_TRACE(testing::Message() << "--seed " << seed << (seed % 2 == 0 ? " --ads accept" : ""));
            Open(GetParam(),
                 {.seed = static_cast<std::uint64_t>(seed), .ads = seed % 2 == 0 ? Ads::Accept : Ads::Decline});
            EXPECT_NO_THROW(Play().PlayLevel());
        }
    }

    /// Gives the seconds that it took.
    double expectWinsAtThirtyFrames() {
        SCOPED_TRACE("--fps 30");
        Open(GetParam(), {.fps = 30});
        EXPECT_NO_THROW(Play().PlayLevel());
        return Time::RealNow();
    }

    // A level whose bot has no way to lose is opened and then passed over. Otherwise the check is
    // that playing to a loss does not throw.
    void expectLosesIfItCan() {
        SCOPED_TRACE("--lose");
        if (const auto* bot = Playtest::LevelBot::For(Open(GetParam(), {.loses = true})); bot && bot->lose)
            EXPECT_NO_THROW(Play().PlayLevel());
    }

    void expectIdlenessDoesNotWin() {
        SCOPED_TRACE("--idle");
        // The insects leave by themselves in the end.
        const bool endsByItself =
            Open(GetParam(), {.fps = static_cast<float>(scaled(60, 10)), .isIdle = true}).LevelData()->typeName ==
            "MosquitoData";
        // The outcome must match in both directions: an idle run of MosquitoData has to be won,
        // and an idle run of other data must not be.
        Play().PlayLevel();
        EXPECT_EQ(Play().GetOutcome() == Outcome::Won, endsByItself);
    }

    /// Random input breaks into the bot's play at a random moment; the bot is started again and wins from whatever that
    /// left. A loss that the burst brought about is retried, and only a loss of its own counts against the bot.
    void expectWinsAfterABurstAtAnyMoment() {
        for (int seed = 301; seed <= scaled(308, 301); ++seed) {
            const Playtest::Playthrough::Options options{.seed = static_cast<std::uint64_t>(seed)};
            // A run with the same seed plays alike until the burst, which therefore comes before the level ends.
            Open(GetParam(), options);
            // A first full run measures how long this seed takes, so that the moment can be drawn
            // from 0 up to that length.
            Play().PlayLevel();
            RandomGenerator random(seed);
            const double moment = random.Range(0, static_cast<float>(Time::RealNow()));
            SCOPED_TRACE(testing::Message() << "--seed " << seed << ", a burst at " << moment << " s");

            Open(GetParam(), options);
            Play().PlayUntil([&] { return Time::RealNow() >= moment; });
            // Makes sure that the burst will hit a level still in play. If the two runs differed,
            // it could come after the end and test nothing.
            ASSERT_FALSE(Level().IsLevelCompleted() || Level().IsLevelFailed());
            Play().BreakIn(random);
            // Looks at all levels in the scene instead of the one from Level(), so a win counts
            // whichever of them it happens in.
            EXPECT_NO_THROW(Play().PlayUntil([] {
                return std::ranges::any_of(Playtest::LevelsInScene(),
                                           [](const LevelControllerBase* level) { return level->IsLevelCompleted(); });
            }));
            EXPECT_EQ(Play().Losses(), 0);
        }
    }

    // Opens at 30 frames because the caller's duration was measured at that rate. At another one
    // the moments could fall elsewhere in the play.
    void expectLeavesNothingBehind(double seconds) {
        SCOPED_TRACE(testing::Message() << "destroyed after " << seconds << " s");
        Open(GetParam(), {.fps = 30});
        // Whatever stands in the scene right after Open is excused below, so a report names a root
        // object that was made during play.
        const std::vector<SceneObject*> before = AllObjects();
        const std::vector<Ref<SceneObject>> older(before.begin(), before.end());
        Play().PlayUntil([&] { return Time::RealNow() >= seconds || Level().IsLevelCompleted(); });
        // The harness is the level's parent.
        Destroy(*Level().GetObject().Parent());
        // Gives effects and delayed work two seconds to end by themselves before they count as
        // left behind.
        Play().Wait(2);
        // Objects with a parent are skipped, as the root above them is the one to report.
        for (SceneObject* object : AllObjects())
            if (!object->Parent() && !isShared(*object) && std::ranges::find(older, Ref(object)) == older.end())
                ADD_FAILURE() << "Left behind: " << object->Name();
    }

private:
    /// The registry, and the screens that are made on first use.
    static bool isShared(const SceneObject& root) { return root.IsPersistent() || root.Name().starts_with("UI"); }
};

TEST_P(EveryLevel, IsWonByTheBotAndNotByWaiting) {
    expectWinsOnEverySeed();
    expectLosesIfItCan();
    expectIdlenessDoesNotWin();
}

TEST_P(EveryLevel, IsWonAtThirtyFramesAndCanBeDestroyedAtAnyTime) {
    const double duration = expectWinsAtThirtyFrames();
    // Six cuts fall at 1/6.5 to 6/6.5 of the duration, so a run of 13 s is destroyed at 2, 4, 6,
    // 8, 10 and 12 s. The added half keeps the last cut short of the end.
    const int cuts = scaled(6, 3);
    for (int i = 1; i <= cuts; ++i)
        expectLeavesNothingBehind(duration * i / (cuts + 0.5));
}

TEST_P(EveryLevel, IsWonAfterABurstOfRandomInputAtAnyMoment) {
    expectWinsAfterABurstAtAnyMoment();
}

using LevelAssets = GameTest;

// Works on a temporary copy of the assets, and launches the game on that copy so that the catalog
// loads from it. The real files are not written to.
TEST_F(LevelAssets, TimingsWithWhichNoLevelCouldBePlayedAreRefusedWithTheirRange) {
    TemporaryFolder assets;
    std::filesystem::copy(Game::FoldersOfProgram().assetsFolder + "/", assets.Path(),
                          std::filesystem::copy_options::recursive);
    Launch({.assetsFolder = assets.Path()});
    struct Case {
        const char* asset;
        /// The first number of this field in the asset takes the value.
        const char* field;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"FellTree", "CutOffDuration", "1e30", "CutOffDuration: expected a number of seconds from 0 to 10"},
        {"FellTreeWasps", "CutOffDuration", "-1", "CutOffDuration: expected a number of seconds from 0 to 10"},
        {"SwatBats", "Interval", "1e30", "Settings[0].Interval: expected a number of seconds from 0 to 10"},
        {"EscapeRedBirds", "Delay", "1e30", "EnemySettings[0].Delay: expected a number of seconds from 0 to 30"},
        {"EscapeBlueBirds", "MoveSpeed", "1e308",
         "EnemySettings[0].MoveSpeed: expected a number of units a second from 0.5 to 40"},
        {"EscapeBlueBirds", "AttackPositionX", "-1e30",
         "EnemySettings[0].AttackPositionX: expected a number of units from -10 to 10"},
        {"ChopWood", "MoveSpeed", "1e-30", "MoveSpeed: expected a number of gauge lengths a second from 0.1 to 4"},
        {"ChopWoodFast", "MoveSpeed", "1e308", "MoveSpeed: expected a number of gauge lengths a second from 0.1 to 4"},
        {"GrillCatch", "SkewerMoveSpeed", "1e-30",
         "SkewerMoveSpeed: expected a number of units a second from 0.05 to 5"},
        {"GrillCatch", "RotateSpeed", "-1e30", "RotateSpeed: expected a number of degrees a second from -720 to 720"},
        {"GrillCatch", "GrillSpeed", "1e308", "GrillSpeed: expected a number from 0.02 to 2"},
        {"MakeFire", "AttenuationSpeed", "1e30", "AttenuationSpeed: expected a number from 0 to 1"},
        {"MakeFireHard", "AttenuationSpeedDamping", "1e30", "AttenuationSpeedDamping: expected a number from 0 to 1"},
        {"SlapBear", "DefaultSpeed", "1e-30", "BattleGaugeSettings.DefaultSpeed: expected a number from 0.25 to 4"},
        {"SlapShark", "Speed", "1e308", "BattleGaugeSettings.Speeds[0].Speed: expected a number from 0.25 to 4"},
    };
    for (const Case& c : cases) {
        const std::string file = fmt::format("Levels/{}.json", c.asset), original = assets.Read(file);
        // The opening quote is part of the pattern, so the field "Speed" does not match inside
        // "DefaultSpeed" or "MoveSpeed". An exponent is matched with a small e alone.
        const std::regex number(fmt::format(R"("{}": [-+.0-9e]+)", c.field));
        const std::string broken = std::regex_replace(original, number, fmt::format(R"("{}": {})", c.field, c.value),
                                                      std::regex_constants::format_first_only);
        // If the field were renamed or gone from the asset, nothing would be replaced and the case
        // would test an intact file.
        ASSERT_NE(broken, original) << file << " has no number in " << c.field;
        assets.Write(file, broken);
        // The message has to begin with the file and the path to the field, as in
        // "Levels/SwatBats.json: Settings[0].Interval: expected a number of seconds from 0 to 10".
        EXPECT_THAT([&] { LevelCatalog::Load(c.asset); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(file + ": " + c.message)))
            << c.field << " = " << c.value;
        // Several cases share an asset, GrillCatch being used three times. Each has to start from
        // the intact text, or an earlier broken field could be the one reported.
        assets.Write(file, original);
    }
}

// The asset's name becomes part of the test's name, and GoogleTest takes just letters, digits and
// underscores there. A new asset file has to be named accordingly.
INSTANTIATE_TEST_SUITE_P(Asset, EveryLevel, testing::ValuesIn(levelAssets()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace Keldor
