/*
 * Plays the trap level with a driving bot and checks what a catch or an escape leaves behind: the
 * counts in the save data, the stored grill target, the retry count and how many numbers were
 * closed. Where a Handshake is used, it has to be served again on each check, because it answers
 * the level's requests while the level runs. The later tests bypass the bot's full playthrough.
 * They walk an animal over hand-made waypoints, spring the trap at chosen moments, and measure on
 * screen what the camera shows.
 */
#include "content/creatures/Creatures.h"
#include "engine/camera/CameraBrain.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Widget.h"
#include "framework/GlobalObjectManager.h"
#include "framework/LevelCatalog.h"
#include "levels/Handshake.h"
#include "levels/camp/grill/GrillGameController.h"
#include "levels/camp/trap/TrapGame.h"
#include "levels/camp/trap/TrapGameController.h"
#include "levels/woodcraft/crafting/CraftingGame.h"
#include "playtest/driver/Sight.h"
#include "services/SaveData.h"

namespace Keldor::Trap {
namespace {

using Playtest::Ads;
using SaveData::PlayerData;

class TrapTest : public LevelTest {
protected:
    /// Plays the level with the bot until it ends, answering its requests here.
    Handshake PlayHosted() {
        Play().Step();
        Handshake host(Level());
        // Serve runs first on each check, so requests are answered even while the level is far
        // from its end, and the end counts only once Serve has returned true.
        Play().PlayUntil([&] { return host.Serve() && (Level().IsLevelCompleted() || Level().IsLevelFailed()); });
        return host;
    }
    bool IsChoiceShown() const { return Find<DeterminationCutScene>().GetObject().IsActiveInHierarchy(); }
};

// The expected closed numbers are one below those in the test's name: 3 for the four of a grilled
// animal, 1 for the two of a kept one.
TEST_F(TrapTest, AGrilledAnimalTakesFourNumbersAndAKeptOneTwo) {
    struct Case {
        const char* asset;
        Ads ads;
        int closedNumbers;
        // A pointer to member lets each row name the counter its animal raises. It is read back
        // below with Data().*c.count.
        int PlayerData::* count;
        int keptAfter;
    };
    for (const Case& c : {Case{"TrapRabbit", Ads::Decline, 3, &PlayerData::rabbitCount, 0},
                          Case{"TrapRabbit", Ads::Accept, 1, &PlayerData::rabbitCount, 1},
                          Case{"TrapChicken", Ads::Accept, 1, &PlayerData::cockCount, 1},
                          Case{"TrapCrab", Ads::Decline, 3, &PlayerData::crabCount, 0}}) {
        SCOPED_TRACE(testing::Message() << c.asset << (c.ads == Ads::Accept ? " kept" : " grilled"));
        Open(c.asset, {.ads = c.ads});
        const Handshake host = PlayHosted();
        EXPECT_TRUE(Level().IsLevelCompleted());
        EXPECT_EQ(host.ClosedNumbers(), c.closedNumbers);
        EXPECT_EQ(PlayerData::Data().*c.count, c.keptAfter);
        EXPECT_EQ(TrapGameController::GetContext().RetryCount(), 0);
    }
}

// Rabbit and chicken share one grill type, so two of the three rows expect Chicken.
TEST_F(TrapTest, ARabbitIsGrilledAsChickenAndACrabAsCrab) {
    for (const auto& [asset, food] : {std::pair{"TrapRabbit", Grill::GrillTargetType::Chicken},
                                      {"TrapChicken", Grill::GrillTargetType::Chicken},
                                      {"TrapCrab", Grill::GrillTargetType::Crab}}) {
        SCOPED_TRACE(asset);
        // The stale value has to go in after Open and before the play. Trout is none of the
        // expected foods, so a level that failed to store its own catch would be noticed.
        Open(asset);
        // What an earlier catch left is replaced.
        GlobalObjectManager::Instance().RegisterObject(GlobalObjectName::GrillTarget, Grill::GrillTargetType::Trout);
        Play().PlayLevel();
        // The stored value and the target object found after the play must agree, so both are
        // compared with the same food.
        EXPECT_EQ(Grill::StoredGrillTarget(), food);
        EXPECT_EQ(Find<Grill::GrillTarget>().Type(), food);
    }
}

TEST_F(TrapTest, WithTwoOfItsKindKeptTheAnimalIsGrilledUnasked) {
    // The bot would accept the offer if it came, so a choice shown by mistake would also put the
    // count at risk.
    Open("TrapCrab", {.ads = Ads::Accept});
    PlayerData::Data().crabCount = PlayerData::MaxCrabCount;
    bool wasAsked = false;
    Play().PlayUntil([&] {
        // The flag latches, because the choice could come and go well before the level completes.
        wasAsked |= IsChoiceShown();
        return Level().IsLevelCompleted();
    });
    EXPECT_FALSE(wasAsked);
    EXPECT_EQ(PlayerData::Data().crabCount, PlayerData::MaxCrabCount);
}

TEST_F(TrapTest, AnEscapeFailsAndTheLevelBuiltAgainStartsBlackAndSkipsTheBuilding) {
    Open("TrapChicken", {.loses = true});
    const Handshake lost = PlayHosted();
    ASSERT_TRUE(Level().IsLevelFailed());
    EXPECT_EQ(lost.ClosedNumbers(), 1);
    // The escape has already raised the retry count, and this is what the second build below
    // starts from.
    EXPECT_EQ(TrapGameController::GetContext().RetryCount(), 1);

    // As the day does it: the same level again, in the same scene.
    LevelControllerBase& again = LevelControllerBase::Build(Level().LevelData(), Level().GetDayCustomize());
    // Two levels now share the scene, so everything is looked up beneath the new controller, where
    // a scene-wide Find could return a part of the first one. The alpha is read before OnStart:
    // the screen must be black from the build on, not faded to black afterwards.
    const Widget& black =
        *again.GetObject().GetComponentInChildren<Fader>()->GetObject().GetComponentInChildren<Widget>();
    EXPECT_EQ(black.Alpha(), 1);
    again.OnStart();
    Handshake host(again);
    EXPECT_TRUE(WaitUntil([&] { return host.Serve() && host.ClosedNumbers() == 1; }, 3));
    EXPECT_FALSE(again.GetObject().GetComponentInChildren<Crafting::CraftingGame>()->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(again.GetObject().GetComponentInChildren<TrapGame>()->GetObject().IsActiveInHierarchy());
    // This level was built by hand beside the fixture's own, so the test removes it itself.
    Destroy(again.GetObject());
}

TEST_F(TrapTest, AWalkKeepsItsPointsOffTheGroundAndPassesAStretchOfNoLength) {
    Launch();
    // No ground lies under this point, so Grounded has to hand it back unchanged, height included.
    const Vector3 offIsland{500, 3, 500};
    EXPECT_EQ(Grounded(offIsland), offIsland);

    SceneObject& root = SceneObject::Create("Walker");
    Animator& body = Creatures::Add(root, Creatures::Kind::Rabbit);
    // The marks hang under an object of their own, not under the walker, so they stay put while it
    // moves. They lie at x = 500, 501 and 504.
    SceneObject& way = SceneObject::Create("Way", {offIsland});
    const auto mark = [&](Vector3 offset) { return Ref(way.AddChild("Mark", {offset}).GetTransform()); };
    const Ref<Transform> start = mark({}), end = mark({1, 0, 0}), away = mark({4, 0, 0});
    // One clip serves for all of the motions, since this test looks at positions and progress
    // alone.
    const ClipTransition idle{Creatures::ClipOf(Creatures::Kind::Rabbit, "Idle")};
    auto& animal =
        root.AddComponent<Animal>({.transform = root.GetTransform(),
                                   .animationMixer = root.AddComponent<AnimationMixer>({body}),
                                   .idle = idle,
                                   .move = idle,
                                   .eat = idle,
                                   .run = idle,
                                   .waypoints = {{start, start, 1, 0}, {start, end, 1, 0}, {end, away, 1, 0}}});
    auto& walker = root.AddComponent<AnimalController>({.animals = {animal}, .startIdleDuration = 0});
    walker.Initialize();
    // The first stretch runs from start to start, so a progress computed by dividing by its length
    // would have no finite value. It must be passed at once, taking the waypoint value to 1 within
    // 0.2 seconds. The second stretch takes it to 2 at the end mark, one unit on. There the task
    // finishes, with the stretch towards the away mark not walked.
    Task<> walk = walker.MoveTask({});
    EXPECT_TRUE(WaitUntil([&] { return walker.WaypointValue() >= 1; }, 0.2f));
    EXPECT_TRUE(WaitUntil([&] { return walk.IsDone(); }, 2));
    // Where the ray finds no ground, the walk keeps to the authored points.
    EXPECT_NEAR(Distance(root.GetTransform().Position(), end->Position()), 0, 1e-4f);
    EXPECT_EQ(walker.WaypointValue(), 2);
}

/// How many points of the posed model lie outside the basket's hull, as seen along straight-down rays through them.
int PointsOutsideBasket(const SkinnedMeshRenderer& model, const Collider& basket) {
    const Transform& at = model.GetObject().GetTransform();
    const Mesh posed = model.BakeMesh();
    int outside = 0;
    for (const Vector3& local : posed.positions) {
        // Scale is left out because the baked points already contain it.
        const Vector3 point = at.Position() + at.Rotation() * local;
        bool isCovered = false;
        // Each ray starts 2 above the point and is 2 long, so it ends at the point and meets just
        // what lies over it: for a point at height 0.3 it runs from 2.3 down to 0.3. All hits are
        // gathered, so another collider in between cannot hide the basket.
        for (const RayHit& hit : Physics::RaycastAll({point + Vector3::Up * 2, Vector3::Down}, 2))
            isCovered |= &*hit.collider == &basket;
        outside += isCovered ? 0 : 1;
    }
    return outside;
}

TEST_F(TrapTest, TheFallenBasketCoversTheAnimalCaughtAnywhereInItsRange) {
    for (const char* asset : {"TrapRabbit", "TrapChicken", "TrapCrab"})
        for (const bool isEarly : {true, false}) {
            SCOPED_TRACE(testing::Message() << asset << (isEarly ? " caught at once" : " caught eating"));
            Open(asset);
            // A trap set again skips its building.
            TrapGameController::GetContext().IncrementRetryCount();
            Play().Step();
            Handshake host(Level());
            const AnimalController& animal = Find<TrapGame>().GetAnimal();
            // The two runs tap at the two ends of the catchable range: as soon as its minimum is
            // reached, or 0.8 seconds after its maximum.
            ASSERT_TRUE(WaitUntil([&] {
                const RangeFloat range = animal.CatchableWaypointRange();
                return host.Serve() && animal.WaypointValue() >= (isEarly ? range.Min() : range.Max());
            }));
            if (!isEarly)
                Play().Wait(0.8f);
            Tap();
            // Once it has landed, and before the view turns to the catch.
            Play().Wait(1.2f);
            const Collider* basket = nullptr;
            for (const Collider* each : Find<TrapGame>().GetObject().GetComponentsInChildren<Collider>())
                if (each->Name() == "Basket")
                    basket = each;
            // The pointer is dereferenced below, so a missing basket has to end the test here.
            ASSERT_NE(basket, nullptr);
            for (const Animal* each : Find<TrapGame>().GetObject().GetComponentsInChildren<Animal>())
                if (each->GetObject().IsActiveInHierarchy())
                    for (const SkinnedMeshRenderer* model :
                         each->GetObject().GetComponentsInChildren<SkinnedMeshRenderer>())
                        EXPECT_EQ(PointsOutsideBasket(*model, *basket), 0);
            // The choice appearing proves that the tap counted as a catch and not as an escape.
            EXPECT_TRUE(WaitUntil([&] { return IsChoiceShown(); }, 5));
        }
}

/// A tenth of the screen's width: nearer its edge, a body looks cut off.
constexpr float Margin = Screen::Width / 10;

TEST_F(TrapTest, TheTrapViewShowsTheCastawayWholeTheBaitAndTheAnimalFromItsApproachToItsCatch) {
    for (const char* asset : {"TrapRabbit", "TrapChicken", "TrapCrab"}) {
        SCOPED_TRACE(asset);
        Open(asset);
        TrapGameController::GetContext().IncrementRetryCount();
        Play().Step();
        Handshake host(Level());
        const TrapGame& trap = Find<TrapGame>();
        const CameraBrain& brain = Find<CameraBrain>();
        const DeterminationCutScene& choice = Find<DeterminationCutScene>();
        SceneObject& castaway = Find<Player>().GetObject();
        const Transform& bait = *trap.GetObject().GetTransform().Find("Bait");
        // The trackers start at values that pass and can only be worsened by a frame. A lastUnseen
        // of -1 means that the animal was in full view throughout.
        float castawaySeen = 1, lastUnseen = -1, choiceSeen = 1;
        bool isBaitSeen = true;
        int trapFrames = 0;
        Play().PlayUntil([&] {
            host.Serve();
            // The run ends once the view has settled on the choice camera. During a blend neither
            // camera's framing is on screen, so such frames are not measured here or below.
            if (IsChoiceShown() && !brain.IsBlending() && brain.LiveCamera() == &choice.GetCamera()) {
                choiceSeen = ShareOnScreen(castaway, Margin);
                return true;
            }
            if (brain.LiveCamera() != &trap.GetCamera() || brain.IsBlending())
                return false;
            ++trapFrames;
            castawaySeen = Min(castawaySeen, ShareOnScreen(castaway, Margin));
            isBaitSeen &= Playtest::IsOnScreen(Playtest::ScreenPointOf(bait.Position()));
            // The latest waypoint value at which an active animal was partly off screen is kept.
            // Cut off at 0.4 and whole from then on leaves 0.4, which passes the limit of 1 below,
            // while 1.2 would fail.
            for (Animal* each : trap.GetObject().GetComponentsInChildren<Animal>())
                if (each->GetObject().IsActiveInHierarchy() && ShareOnScreen(each->GetObject()) < 1)
                    lastUnseen = trap.GetAnimal().WaypointValue();
            return false;
        });
        // Without enough measured frames the other trackers would still hold their passing start
        // values and prove nothing.
        EXPECT_GT(trapFrames, 100);
        EXPECT_EQ(castawaySeen, 1) << "the castaway at the rope";
        EXPECT_LT(lastUnseen, 1) << "the animal on its way in and at its meal";
        EXPECT_TRUE(isBaitSeen);
        EXPECT_EQ(choiceSeen, 1) << "the castaway by his catch";
    }
}

} // namespace
} // namespace Keldor::Trap
