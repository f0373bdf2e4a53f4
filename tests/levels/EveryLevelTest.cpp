#include "engine/core/Build.h"
#include "playtest/driver/Player.h"
#include "support/LevelTest.h"

#include <algorithm>
#include <filesystem>
#include <set>

// What holds for every level asset. A new asset is taken up by itself.
namespace Keldor {
namespace {

using Playtest::Ads;
using Playtest::Outcome;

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
            Play().PlayLevel();
            RandomGenerator random(seed);
            const double moment = random.Range(0, static_cast<float>(Time::RealNow()));
            SCOPED_TRACE(testing::Message() << "--seed " << seed << ", a burst at " << moment << " s");

            Open(GetParam(), options);
            Play().PlayUntil([&] { return Time::RealNow() >= moment; });
            ASSERT_FALSE(Level().IsLevelCompleted() || Level().IsLevelFailed());
            Play().BreakIn(random);
            EXPECT_NO_THROW(Play().PlayUntil([] {
                return std::ranges::any_of(Playtest::LevelsInScene(),
                                           [](const LevelControllerBase* level) { return level->IsLevelCompleted(); });
            }));
            EXPECT_EQ(Play().Losses(), 0);
        }
    }

    void expectLeavesNothingBehind(double seconds) {
        SCOPED_TRACE(testing::Message() << "destroyed after " << seconds << " s");
        Open(GetParam(), {.fps = 30});
        const std::vector<SceneObject*> before = AllObjects();
        const std::vector<Ref<SceneObject>> older(before.begin(), before.end());
        Play().PlayUntil([&] { return Time::RealNow() >= seconds || Level().IsLevelCompleted(); });
        // The harness is the level's parent.
        Destroy(*Level().GetObject().Parent());
        Play().Wait(2);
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
    const int cuts = scaled(6, 3);
    for (int i = 1; i <= cuts; ++i)
        expectLeavesNothingBehind(duration * i / (cuts + 0.5));
}

TEST_P(EveryLevel, IsWonAfterABurstOfRandomInputAtAnyMoment) {
    expectWinsAfterABurstAtAnyMoment();
}

INSTANTIATE_TEST_SUITE_P(Asset, EveryLevel, testing::ValuesIn(levelAssets()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace Keldor
