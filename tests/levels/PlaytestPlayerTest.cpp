#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "playtest/driver/Player.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

// How the bots' player counts losses and progress, on a level that ends when the test says.
namespace Keldor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StandIn : public LevelControllerBase {
public:
    bool IsLevelCompleted() const override { return isCompleted; }
    bool IsLevelFailed() const override { return isFailed; }
    Camera& GetMainCamera() const override { return *GetObject().GetComponent<Camera>(); }
    void OnStart() override {}

    bool isCompleted = false, isFailed = false;
};

/// Names one phase, and then waits for ever.
Task<> standStill(Playtest::Bot& bot, const StandIn&) {
    bot.Phase("standing");
    co_await bot.Until([] { return false; });
}

const Playtest::LevelBot StandInBot(standStill);

class PlaytestPlayer : public RuntimeTest {
protected:
    /// A new attempt, in place of the last.
    StandIn& open() {
        if (_level)
            Destroy(_level->GetObject());
        SceneObject& root = SceneObject::Create("StandIn");
        root.AddComponent<Camera>({});
        _level = root.AddComponent<StandIn>();
        play(1);
        return *_level;
    }

    void play(float seconds) {
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            Step();
            player.Look();
        }
    }

    /// An attempt that the bot loses, with input from elsewhere in the middle of it or not.
    void loseAttempt(bool isBrokenInto) {
        StandIn& level = open();
        if (isBrokenInto) {
            player.BreakIn();
            play(1);
        }
        level.isFailed = true;
        play(1);
    }

    std::vector<std::string> progress;
    Playtest::Player player{{}, 1, [this](const std::string& what) { progress.push_back(what); }};

private:
    Ref<StandIn> _level;
};

TEST_F(PlaytestPlayer, ALossCountsOnlyWhenNoInputFromElsewhereBrokeIntoThatAttempt) {
    for (int i = 0; i < 6; ++i)
        loseAttempt(true);
    EXPECT_EQ(player.Losses(), 0);
    EXPECT_THAT(player.Trouble(), IsEmpty());

    // The mark stays with the attempt it was made in.
    for (int i = 1; i <= 5; ++i) {
        loseAttempt(false);
        EXPECT_EQ(player.Losses(), i);
    }
    EXPECT_THAT(player.Trouble(), HasSubstr("lost time after time"));
}

TEST_F(PlaytestPlayer, ABotStartedAgainMakesNoProgressButALevelThatEndsDoes) {
    StandIn& level = open();
    for (int i = 0; i < 13; ++i) {
        player.BreakIn();
        play(10);
    }
    EXPECT_THAT(progress, ElementsAre("start", "standing"));
    EXPECT_THAT(player.Trouble(), HasSubstr("made no progress for two minutes in Camp, after \"standing\""));

    level.isCompleted = true;
    play(1);
    EXPECT_THAT(player.Trouble(), IsEmpty());
}

} // namespace
} // namespace Keldor
