/*
 * Plays the rock-throwing levels through simulated touches and checks what the throws hit, how a
 * level ends and what it leaves behind. The fixture turns a wanted yaw into a finger drag, and
 * lifting the finger makes the throw. A test that throws therefore opens a level, aims and throws
 * in that order, since the aim leaves the finger down for the throw to lift. Other tests have the
 * level played for them and then look at the scene it ends in.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/render/Outline.h"
#include "engine/widgets/Image.h"
#include "framework/GlobalObjectManager.h"
#include "levels/encounters/rockthrow/RockThrowGameController.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace Keldor::RockThrow {
namespace {

using State = RockThrowGameController::State;
using testing::HasSubstr;

class RockThrowTest : public LevelTest {
protected:
    RockThrowGameController& Game() const { return Find<RockThrowGameController>(); }

    /// Leaves the finger down.
    void Aim(float yaw) {
        Service<InputQueue>().Press(Screen::Center);
        Play().Wait(0.05f);
        // Only the difference from the present yaw is dragged, so aims do not add up: from 10 to a
        // wanted 25, the drag is worth 15 degrees.
        Drag((yaw - Yaw()) / RockThrowGameController::RotationMultiplier);
    }
    void Drag(float pixels) {
        Service<InputQueue>().Move(Input::Position() + Vector2{pixels, 0});
        Play().Step();
    }
    void Throw() {
        Service<InputQueue>().Release();
        Play().Step();
        ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() != State::Throwing; }, 2.1f));
    }
    // Signed about zero, so a turn of 345 degrees reads as -15 and can be compared with the limits
    // on either side.
    float Yaw() const { return DeltaAngle(0, Game().GetThrower().playerTransform->LocalEulerAngles().y); }
    static bool IsOutlined(const Ref<ThrowTarget>& target) {
        return target->GetObject().GetComponent<Outline>()->IsEnabled();
    }
};

TEST_F(RockThrowTest, TheTurnStopsAtItsLimitAndComesBackAtOnce) {
    Open("ThrowCoconuts");
    Aim(25);
    // The 10 degrees past the limit must not be stored: 20 pixels back are worth one degree, and
    // they show at once as 14.
    EXPECT_NEAR(Yaw(), 15, 0.01f);
    Drag(-20);
    EXPECT_NEAR(Yaw(), 14, 0.01f);
}

TEST_F(RockThrowTest, WhatIsOutlinedIsWhatTheThrowHits) {
    int hits = 0;
    for (float yaw = -15; yaw <= 15; yaw += 1.5f) {
        Open("ThrowBats");
        Aim(yaw);
        // A copy, so the filtering leaves the controller's own list alone. It is taken before the
        // throw because a target that is hit loses its outline.
        std::vector<Ref<ThrowTarget>> outlined = Game().Targets();
        std::erase_if(outlined, [](const auto& target) { return !IsOutlined(target); });
        Throw();
        for (const Ref<ThrowTarget>& target : outlined)
            EXPECT_TRUE(target->IsHit() && !IsOutlined(target)) << yaw;
        hits += outlined.size();
    }
    // Without this floor the test would pass if nothing were ever outlined, as the loop above
    // would then check nothing.
    EXPECT_GE(hits, 8);
}

TEST_F(RockThrowTest, CoconutsAloneAlsoWinAmongTheBats) {
    Open("ThrowBats");
    for (const float yaw : {-13.0f, -6.0f, 12.0f}) {
        Aim(yaw);
        Throw();
    }
    EXPECT_EQ(Pulses(), std::vector(3, HapticPattern::MediumImpact));
    // The win is expected between 1.4 and 1.6 seconds after the last throw, with the last target
    // still unhit.
    Play().Wait(1.4f);
    EXPECT_FALSE(Level().IsLevelCompleted());
    Play().Wait(0.2f);
    EXPECT_TRUE(Level().IsLevelCompleted());
    EXPECT_FALSE(Game().Targets().back()->IsHit());
    EXPECT_TRUE(FindAll<FruitController>().empty());
}

TEST_F(RockThrowTest, TheGorillaTakesTheOneBunchThatFalls) {
    Open("ThrowGorilla");
    Play().PlayLevel();
    EXPECT_EQ(FindAll<FruitController>().size(), 2u);
    EXPECT_TRUE(Level().GetTransform().Find("Bananas")->GetObject().IsActiveInHierarchy());
}

TEST_F(RockThrowTest, TheCounterEndsFullWithASlotForEachHitThatCanCount) {
    for (const auto& [asset, slots] : {std::pair{"ThrowGorilla", 1}, {"ThrowBananas", 3}}) {
        Open(asset);
        Play().PlayLevel();
        int shown = 0;
        for (const Image* image : Level().GetObject().GetComponentsInChildren<Image>())
            if (image->GetObject().Name() == "Fruit" && image->IsVisible()) {
                ++shown;
                EXPECT_EQ(image->GetColor().a, 1) << asset;
            }
        EXPECT_EQ(shown, slots) << asset;
    }
}

TEST_F(RockThrowTest, TheBatsAreSeenChasingHimAsHeRuns) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        Open("ThrowBats", {.seed = seed});
        Play().PlayUntil([&] { return Game().CurrentState() == State::BatPreWin; });
        const Transform& view = Game().GetMainCamera().GetTransform();
        const std::vector<RockThrowBatController*> bats =
            Level().GetObject().GetComponentsInChildren<RockThrowBatController>();
        std::vector<Quaternion> facings;
        for (const RockThrowBatController* bat : bats)
            facings.push_back(bat->GetTransform().Rotation());
        // Seconds in which a bat is on the screen while he faces towards the camera, which the
        // negative dot product of the two forward directions tells.
        float seen = 0;
        ASSERT_TRUE(WaitUntil([&] {
            bool isAnySeen = false;
            for (std::size_t i = 0; i < bats.size(); ++i) {
                const Vector3 point = Game().GetMainCamera().WorldToScreenPoint(
                    bats[i]->GetObject().GetComponentInChildren<Animator>()->GetTransform().Position());
                isAnySeen |=
                    point.z > 0.3f && point.x > 0 && point.x < Screen::Width && point.y > 0 && point.y < Screen::Height;
                // The facing is stored anew on each step, so the limit is on the turn within one
                // step, not over the whole chase.
                EXPECT_LT(Angle(facings[i], bats[i]->GetTransform().Rotation()), 120) << seed;
                facings[i] = bats[i]->GetTransform().Rotation();
            }
            if (isAnySeen && Dot(view.Forward(), Game().GetThrower().playerTransform->Forward()) < 0)
                seen += Time::Delta();
            return Level().IsLevelCompleted();
        }));
        EXPECT_GT(seen, 1) << seed;
    }
}

TEST_F(RockThrowTest, TheFallenHiveOutlivesTheLevel) {
    Open("ThrowBeehive");
    Play().PlayLevel();
    EXPECT_EQ(Level().GetObject().GetComponentsInChildren<RockThrowWaspController>().size(), 25u);
    // What hangs under the level's parent goes with it, so a hive still found through the manager
    // afterwards did not hang there.
    Destroy(*Level().GetObject().Parent());
    Play().Step();
    const Transform* hive = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::Slap);
    ASSERT_TRUE(hive);
    EXPECT_LT(hive->Position().y, 1);
}

TEST_F(RockThrowTest, TargetListsThatCannotBeWonAreRefused) {
    for (const std::string type : {"Beehive", "Coconut", "Banana"}) {
        const std::string json =
            R"({"AllFruits": [{"LocalPosition": [0, 3, 5]}, {"LocalPosition": [1, 3, 5]}], "FruitType": ")" + type +
            "\"}";
        EXPECT_THAT(Refusal<RockThrowData>(json), HasSubstr("AllFruits")) << type;
    }
}

} // namespace
} // namespace Keldor::RockThrow
