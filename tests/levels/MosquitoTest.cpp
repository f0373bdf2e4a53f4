/*
 * Swats insects by tapping their points on the screen, and checks when they attack, die, leave a
 * bite mark and bring on more of their kind. The level tests take an insect from the cluster's
 * list and hold a reference to it while time passes, so that they can ask for its state later. The
 * perch test builds its own grid of points without opening a level, and the settings test only
 * reads refusals.
 */
#include "levels/encounters/mosquito/InsectCluster.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace Keldor::Mosquito {
namespace {

using Playtest::ScreenPointOf;
using testing::HasSubstr;

class MosquitoTest : public LevelTest {
protected:
    const std::vector<Ref<IInsecter>>& Insects() const { return Find<InsectCluster>().Insecters(); }
    // Null until a mark exists, which the first test uses to show that nobody was bitten.
    Transform* BiteMark() const { return Level().GetTransform().Find("BiteMark"); }

    // Points lie one unit apart, row by row: with three columns, point 5 is at x 2, y 1.
    static Perch& MakePerch(int columns, int rows) {
        SceneObject& perch = SceneObject::Create("Perch");
        std::vector<Ref<PerchPoint>> points;
        for (int i = 0; i < columns * rows; ++i)
            points.emplace_back(
                perch.AddChild("Point", {{float(i % columns), float(int(i / columns)), 0}}).AddComponent<PerchPoint>());
        return perch.AddComponent<Perch>({columns, rows, points});
    }
};

TEST_F(MosquitoTest, TheFartherHandSlapsAndTheInsectDiesWhenItIsStruck) {
    Open("SwatMosquitoes");
    Play().Wait(1.3f);
    const Ref<IInsecter> first = Insects().at(0);
    Tap(ScreenPointOf(first->GetPoint()));
    ASSERT_TRUE(WaitUntil([&] { return first->IsAttacking(); }));
    Play().Wait(0.5f);
    // The tap before the attack must not have killed it.
    ASSERT_FALSE(first->IsDead());

    // It sits on the right arm.
    const Transform& left = *Level().GetTransform().Find("Hand");
    const Vector3 rest = left.Position();
    // The hand needs time to arrive: the insect is alive right after the tap and dead 0.12 seconds
    // later.
    Tap(ScreenPointOf(first->GetPoint()));
    EXPECT_FALSE(first->IsDead());
    Play().Wait(0.12f);
    EXPECT_TRUE(first->IsDead());
    EXPECT_GT(left.Position().x, rest.x + 0.2f);
    Play().Wait(0.3f);
    EXPECT_LT(Distance(left.Position(), rest), 1e-3f);
    EXPECT_EQ(Pulses(), std::vector{HapticPattern::MediumImpact});
    EXPECT_FALSE(BiteMark());

    const std::size_t objects = AllObjects().size();
    first->Death();
    EXPECT_EQ(AllObjects().size(), objects);
}

TEST_F(MosquitoTest, AnInsectLeftAloneLeavesItsMarkFacesItsWayAndBringsOnTheWaves) {
    Open("SwatMosquitoes");
    ASSERT_TRUE(WaitUntil([&] { return Find<InsectCluster>().CanTap(); }));
    const Ref<IInsecter> first = Insects().at(0);
    // More insects must come between 4.9 and 5.5 seconds after tapping became possible.
    Play().Wait(4.9f);
    EXPECT_EQ(Insects().size(), 1u);
    // Kept from before it leaves, so that the difference below gives the direction of its flight.
    const Vector3 perch = first->GetPoint();
    Play().Wait(0.6f);
    EXPECT_GT(Insects().size(), 1u);
    EXPECT_EQ(BiteMark()->LocalScale(), Vector3(0.03f, 0.03f, 1));
    EXPECT_LT(Angle(first->GetTransform().Find("Model")->Forward(), first->GetPoint() - perch), 1);
}

TEST_F(MosquitoTest, TheBotSwatsThemAll) {
    for (const char* asset : {"SwatMosquitoes", "SwatWasps", "SwatBats"}) {
        Open(asset);
        Play().PlayLevel();
        for (const Ref<IInsecter>& insect : Insects())
            EXPECT_TRUE(insect->IsDead()) << asset;
    }
}

TEST_F(MosquitoTest, APerchNeverGivesNeighboursAndStopsWhenItIsFull) {
    Launch();
    const Perch& perch = MakePerch(3, 3);
    // This is the point with index 5, not the geometric middle at index 4.
    EXPECT_EQ(perch.GetCenter().GetPoint(), Vector3(2, 1, 0));
    for (int round = 0; round < 50; ++round) {
        const auto picks = perch.Rand(perch.SureCapacity());
        ASSERT_EQ(picks.size(), 2u);
        // Side neighbours are 1 apart and diagonal ones about 1.41, so 1.1 rules out the first and
        // allows the second.
        EXPECT_GT(Distance(picks[0]->GetPoint(), picks[1]->GetPoint()), 1.1f);
    }
    // Five is the most that fit on nine points with no two side by side: the corners and the
    // middle.
    EXPECT_LE(perch.Rand(9).size(), 5u);
    EXPECT_THAT(Play().TakeErrors(), testing::ElementsAre(HasSubstr("no free point")));
    EXPECT_THROW(MakePerch(1, 1), std::invalid_argument);
}

TEST_F(MosquitoTest, SettingsThatCannotBePlayedAreRefused) {
    EXPECT_THAT(Refusal<MosquitoData>(R"({"Settings": [{"InsectCount": 1, "Kind": "Bat"}]})"), HasSubstr("Settings"));
    EXPECT_THAT(Refusal<MosquitoData>(
                    R"({"Settings": [{"InsectCount": 1, "Kind": "Bat"}, {"InsectCount": 5, "Kind": "Bat"}]})"),
                HasSubstr("InsectCount"));
}

} // namespace
} // namespace Keldor::Mosquito
