#include "framework/GlobalObjectManager.h"
#include "levels/encounters/statues/StatuesEnemyBirdController.h"
#include "levels/encounters/statues/StatuesGameController.h"
#include "levels/encounters/statuesescape/StatuesEscapeData.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace Keldor::Statues {
namespace {

using testing::HasSubstr;
using State = StatuesGameController::State;

class StatuesTest : public LevelTest {
protected:
    StatuesGameController& Game() const { return Find<StatuesGameController>(); }
    float HeadYaw() const { return DeltaAngle(0, Game().Parts().enemyRed->EnemyTransform().LocalEulerAngles().y); }
};

TEST_F(StatuesTest, TheRedBirdPausesAndTurnsOnItsTimetable) {
    Open("StatuesRedBird");
    ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Title; }));
    // Pause 1 s at -50, turn to 0 over 3 s, pause 1 s, turn to 50 over 2 s.
    const std::vector<std::pair<float, float>> timetable{{0.9f, -50}, {3.2f, 0}, {0.9f, 0}, {2.2f, 50}};
    for (const auto& [seconds, yaw] : timetable) {
        Play().Wait(seconds);
        EXPECT_NEAR(HeadYaw(), yaw, 1.5f);
    }
}

TEST_F(StatuesTest, OnlyTheCrocodileIsHandedOnAndOnlyAfterItsWalk) {
    for (const std::string asset : {"StatuesRedBird", "StatuesCrocodile"}) {
        Open(asset);
        ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Title; }));
        const bool isCrocodile = asset == "StatuesCrocodile";
        const Transform* watcher = &Game().Enemy()->EnemyTransform();
        Play().PlayLevel();
        ASSERT_TRUE(Level().IsLevelCompleted()) << asset;
        const Transform* handed = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::Slap);
        EXPECT_EQ(handed, isCrocodile ? watcher : nullptr) << asset;
    }
}

TEST_F(StatuesTest, LevelDataThatCannotBePlayedIsRefused) {
    EXPECT_THAT(Refusal<StatuesData>(R"({"EnemyType": "Crocodile", "Position": [0, 0, 0], "Rotatoin": [0, 0, 0, 0]})"),
                HasSubstr("Rotatoin"));
    EXPECT_THAT(Refusal<StatuesData>(R"({"EnemyType": "Snake", "Position": [0, 0, 0], "Rotatoin": [0, 0, 0, 1]})"),
                HasSubstr("EnemyType"));
    for (const std::string setting : {R"("MoveSpeed": 0)", R"("MoveSpeed": -2)", R"("Delay": -1)"}) {
        const std::string json = R"({"EnemyType": "Red", "Position": [0, 0, 0], "Rotatoin": [0, 0, 0, 1],
                                      "EnemySettings": [{)" +
                                 setting + "}]}";
        EXPECT_THAT(Refusal<StatuesEscapeData>(json), HasSubstr(setting.substr(1, setting.find('"', 1) - 1)));
    }
}

} // namespace
} // namespace Keldor::Statues
