/*
 * Plays the spear fishing level from whittling the stick to the last catch, with touches fed to
 * the input queue frame by frame. The helpers follow the order the game demands: wait for the
 * whittling state, slice the stick until the next button is offered, press it, and wait for the
 * reticle. From there a drag aims and lifting the finger throws. The tests read state from the
 * game controller, and take hold of a spear before it is thrown, because the controller hands out
 * another one afterwards. What a catch leaves for later is checked in the global registry.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/GlobalObjectManager.h"
#include "levels/camp/spearfishing/FishController.h"
#include "levels/camp/spearfishing/FishSpawner.h"
#include "levels/camp/spearfishing/MyCutter.h"
#include "levels/camp/spearfishing/SharkController.h"
#include "levels/camp/spearfishing/SpearController.h"
#include "levels/camp/spearfishing/SpearFishingGameController.h"
#include "levels/camp/spearfishing/SpearFishingGaugeController.h"
#include "playtest/driver/Sight.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace Keldor::SpearFishing {
namespace {

using Playtest::ScreenPointOf;
using State = SpearFishingGameController::State;
using testing::HasSubstr;

class SpearFishingTest : public LevelTest {
protected:
    SpearFishingGameController& Game() const { return Find<SpearFishingGameController>(); }
    Transform& Eye() const { return Game().Parts().personCamera->GetTransform(); }
    // Gathers the fish anew on each call, so the result reflects the level at that moment.
    std::vector<FishController*> School() const {
        return Level().GetObject().GetComponentsInChildren<FishController>();
    }

    // A failed ASSERT in a helper leaves the helper and not the test that called it, so the test
    // goes on with the failure recorded.
    void OpenAndStart(const std::string& asset) {
        Open(asset);
        ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Whittling; }));
    }
    // The target is fetched each time because a slice replaces it. The middle of the mesh's bounds
    // follows what is left of the stick.
    Vector2 StickOnScreen() const {
        return ScreenPointOf(
            Game().Parts().cutter->Target()->GetObject().GetComponent<MeshRenderer>()->WorldBounds().Center());
    }
    // Crosses the stick in the middle: 300 pixels run from 150 before it to 150 past it. Press,
    // move and release each get a frame of their own, so the game sees a movement and not just its
    // end.
    void Swipe(float pixels) {
        const Vector2 from = StickOnScreen() - Vector2{pixels / 2, 0};
        Service<InputQueue>().Press(from);
        Play().Step();
        Service<InputQueue>().Move(from + Vector2{pixels, 0});
        Play().Step();
        Service<InputQueue>().Release();
        Play().Step();
    }
    /// Swipes until the stick has been sliced that many times.
    void Whittle(int slices) {
        // The number is a total and not an addition: with two slices made, Whittle(3) makes one
        // more and Whittle(2) none.
        while (Game().SliceCount() < slices) {
            ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Whittling; }, 2));
            Swipe(300);
            // Lets the slice finish before the loop reads the count again. A count that had not
            // risen yet would bring one swipe too many.
            ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Whittling; }, 2));
        }
    }
    void StartFishing() {
        // The button is still hidden after SlicesBeforeNext slices and appears with the one after.
        Whittle(SpearFishingGameController::SlicesBeforeNext + 1);
        Game().Parts().nextButton->Invoke();
        ASSERT_EQ(Game().CurrentState(), State::Fishing);
        // The state changes at once, but the spear is still being raised. The reticle marks the
        // end of that.
        ASSERT_TRUE(WaitUntil([&] { return Game().Parts().targetImage->IsEnabled(); }, 2));
    }
    /// Drags the view by that many pixels and leaves the finger down.
    void Drag(Vector2 pixels) {
        // Leaves the throw to LetGo, so a test can check the aim or keep the spear in hand before
        // it flies.
        Service<InputQueue>().Press(Screen::Center);
        Play().Step();
        Service<InputQueue>().Move(Screen::Center + pixels);
        Play().Step();
        Play().Step();
    }
    void LetGo() {
        Service<InputQueue>().Release();
        Play().Step();
    }
    // Gives a signed angle, so a turn to the left reads as -10 and not as 350.
    float Yaw() const { return DeltaAngle(0, Eye().LocalEulerAngles().y); }
    // After a throw this turns true again once the next spear is in hand.
    bool IsReady() const { return Game().SpearInHand()->GetObject().IsActiveInHierarchy(); }
};

TEST_F(SpearFishingTest, AssetsWithoutACatchOrWithoutFishAreRefused) {
    // These fields are valid in all cases, so a refusal can come only from the fields under test.
    const std::string rest = R"("PlayerPosition": [0, 1.6, 0], "DegreesOfFreedom": 60)";
    // The catch count is tried on both sides of its limits: 0 and 6 are refused, 1 and 5 are
    // taken. Fish types may be left out only where the level is a shark level; otherwise a missing
    // list is refused like an empty one.
    const struct {
        std::string fields, refusal;
    } cases[] = {
        {R"("CatchCount": 0, "FishTypes": ["Trout"])", "CatchCount"},
        {R"("CatchCount": 6, "FishTypes": ["Trout"])", "CatchCount"},
        {R"("CatchCount": 2, "FishTypes": [])", "FishTypes"},
        {R"("CatchCount": 2)", "FishTypes"},
        {R"("CatchCount": 1, "FishTypes": ["Salmon"])", "FishTypes"},
        {R"("CatchCount": 1, "SharkLevel": true)", ""},
        {R"("CatchCount": 5, "FishTypes": ["Perch"])", ""},
    };
    for (const auto& [fields, refusal] : cases) {
        // The refusal has to name the field at fault; an empty text means the data was accepted.
        const std::string refused = Refusal<SpearFishingData>("{" + fields + ", " + rest + "}");
        if (refusal.empty())
            EXPECT_EQ(refused, "") << fields;
        else
            EXPECT_THAT(refused, HasSubstr(refusal)) << fields;
    }
}

TEST_F(SpearFishingTest, TheSchoolIsLaidOutAtTheStartWithOnlyTheListedKindsAndItsTwinsSwimFastBeside) {
    // Awoken, not yet started.
    Open("SpearFish");
    ASSERT_EQ(Game().CurrentState(), State::None);
    EXPECT_TRUE(School().empty());
    ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Whittling; }));
    int twins = 0;
    for (const FishController* fish : School()) {
        EXPECT_NE(fish->GetFishType(), FishType::Catfish);
        // The two enums are different types, so they are matched by name. A kind of fish must be
        // spelled alike in both.
        EXPECT_EQ(EnumName(fish->GetGrillTargetType()), EnumName(fish->GetFishType()));
        const SplineFollower& follower = fish->GetSplineFollower();
        // A twin is told from the other fish by its speed of exactly 2. It swims 1.1 to 1.6 beside
        // the spline and at the same height.
        if (follower.Speed() == 2) {
            ++twins;
            EXPECT_GE(follower.Offset().x, 1.1f);
            EXPECT_LE(follower.Offset().x, 1.6f);
            EXPECT_EQ(follower.Offset().y, 0);
            EXPECT_EQ(follower.GetDirection(), SplineFollower::Direction::Forward);
        }
    }
    // Twins come on top of the fixed numbers. They are counted above because the test does not
    // presume how many there are.
    EXPECT_EQ(School().size(),
              std::size_t(FishSpawner::StartForwardSpawnCount + FishSpawner::StartBackwardSpawnCount - 1 + twins));
    // A spawner without any kinds to choose from throws instead of spawning nothing.
    EXPECT_THROW(Find<FishSpawner>().Init({}), std::invalid_argument);
}

TEST_F(SpearFishingTest, OnlySwipesLongerThanFiftyPixelsSliceAndTheFourthOffersToStop) {
    OpenAndStart("SpearFish");
    // The limit itself is not enough: a swipe must be longer. The wait gives a late slice time to
    // show.
    Swipe(SpearFishingGameController::MinSwipePixels);
    Play().Wait(0.6f);
    EXPECT_EQ(Game().SliceCount(), 0);
    EXPECT_EQ(Game().CurrentState(), State::Whittling);

    const Ref<MeshCutter::CutterTarget> first = Game().Parts().cutter->Target();
    Swipe(SpearFishingGameController::MinSwipePixels + 2);
    // State and pulse have answered by the end of the swipe, while the count may take up to a
    // second more.
    EXPECT_EQ(Game().CurrentState(), State::WhittlingWait);
    EXPECT_EQ(Pulses(), std::vector{HapticPattern::MediumImpact});
    ASSERT_TRUE(WaitUntil([&] { return Game().SliceCount() == 1; }, 1));
    // The spear is what is left of the stick, and slimmer than it was.
    EXPECT_NE(Game().Parts().cutter->Target().Get(), first.Get());
    EXPECT_EQ(&Game().SpearInHand()->GetObject(), &Game().Parts().cutter->Target()->GetObject());

    // Whittle takes a total, so between these two calls lies a single slice, and that one brings
    // the button.
    Whittle(SpearFishingGameController::SlicesBeforeNext);
    EXPECT_FALSE(Game().Parts().nextButton->GetObject().IsActiveSelf());
    Whittle(SpearFishingGameController::SlicesBeforeNext + 1);
    EXPECT_TRUE(Game().Parts().nextButton->GetObject().IsActiveSelf());
    // The gauge rises by one step for each slice, the one that brings the button included.
    EXPECT_FLOAT_EQ(Game().Parts().gaugeController->CurrentValue(),
                    (SpearFishingGameController::SlicesBeforeNext + 1) * SpearFishingGameController::GaugeStep);

    // A press on the button is no swipe across the stick.
    Tap(Playtest::MiddleOf(*Game().Parts().nextButton));
    // A real tap is used here instead of Invoke, because it passes through the same input as a
    // swipe and could be mistaken for one.
    Play().Step();
    EXPECT_EQ(Game().SliceCount(), SpearFishingGameController::SlicesBeforeNext + 1);
    EXPECT_EQ(Game().CurrentState(), State::Fishing);
    EXPECT_FALSE(Game().Parts().touchCollider->IsActiveSelf());
    EXPECT_FALSE(Game().Parts().gauge->IsActiveSelf());
}

TEST_F(SpearFishingTest, TheThrowingHandHoldsTheSpearAllTheWayUpFromTheWhittling) {
    OpenAndStart("SpearFish");
    Whittle(SpearFishingGameController::SlicesBeforeNext + 1);
    const SceneObject& hand = *Game().Parts().throwingHand;
    const Transform& hunting = *Game().Parts().huntingTransform;
    // Expresses a point in the holder's own frame by undoing its position and then its rotation.
    // An unturned holder at (1, 0, 0) sees the point (1, 2, 0) at (0, 2, 0). The result stays the
    // same while holder and hand move together, which is what the looks below rely on.
    const auto gripOn = [](const Transform& holder, Vector3 point) {
        return holder.Rotation().Inverse() * (point - holder.Position());
    };
    // Where the hand grips the spear once the spear is ready.
    const Vector3 grip = gripOn(hunting, hand.GetTransform().Parent()->Position());
    Game().Parts().nextButton->Invoke();
    // Five looks, 0.15 s apart, cover the first 0.75 s of the raise.
    for (int look = 0; look < 5; ++look) {
        Play().Wait(0.15f);
        ASSERT_TRUE(hand.IsActiveInHierarchy()) << look;
        EXPECT_LT(Distance(gripOn(Game().SpearInHand()->GetTransform(), hand.GetTransform().Position()), grip), 0.005f)
            << look;
    }
    ASSERT_TRUE(WaitUntil([&] { return Game().Parts().targetImage->IsEnabled(); }, 2));
    EXPECT_TRUE(hand.IsActiveInHierarchy());
    // In the end the hand rests on its parent's origin, which is why the grip was measured from
    // the parent.
    EXPECT_LT(Distance(hand.GetTransform().LocalPosition(), Vector3::Zero), 0.0001f);
}

TEST_F(SpearFishingTest, ASpearThrownOnItsWayUpLeavesTheHandBehindAndTheNextSpearHasItsMark) {
    OpenAndStart("SpearFish");
    Whittle(SpearFishingGameController::SlicesBeforeNext + 1);
    Game().Parts().nextButton->Invoke();
    // StartFishing would wait for the raise to end; here the throw has to fall within it.
    Play().Wait(0.3f);
    // Kept from before the throw, since SpearInHand names the next spear later on.
    const Ref<SpearController> thrown = Game().SpearInHand();
    Drag({0, -10});
    LetGo();
    ASSERT_EQ(thrown->CurrentState(), SpearController::State::Flying);
    ASSERT_TRUE(WaitUntil([&] { return IsReady(); }, 8));
    const Transform& hand = Game().Parts().throwingHand->GetTransform();
    EXPECT_TRUE(hand.GetObject().IsActiveInHierarchy());
    EXPECT_LT(Distance(hand.LocalPosition(), Vector3::Zero), 0.0001f);
    // The raise was cut short, but the spear now in hand is ready, and the reticle shows where it will fly.
    EXPECT_TRUE(Game().Parts().targetImage->IsEnabled());
    // Leaves time for anything remaining of the raise to act on the reticle after the new spear is
    // ready.
    Play().Wait(2);
    EXPECT_TRUE(Game().Parts().targetImage->IsEnabled());
}

TEST_F(SpearFishingTest, ADragTurnsTheViewWithinItsLimits) {
    OpenAndStart("SpearFish");
    StartFishing();
    const float multiplier = Game().RotationMultiplier();
    EXPECT_FLOAT_EQ(multiplier, Screen::Width * SpearFishingGameController::RotationPerPixelOfWidth);
    // Read before the drag, as the pitch is checked against where it began. Dragging right raises
    // the yaw, and dragging up lowers the pitch, by the same angle per pixel.
    const float pitch = Eye().LocalEulerAngles().x;
    Drag({100, 100});
    EXPECT_NEAR(Yaw(), 100 * multiplier, 0.01f);
    EXPECT_NEAR(Eye().LocalEulerAngles().x, pitch - 100 * multiplier, 0.01f);
    LetGo();
    // Far more than the view may turn, so the yaw stops at its upper limit.
    Drag({2000, 0});
    EXPECT_NEAR(Yaw(), Game().YawLimits().y, 0.01f);
    LetGo();
}

TEST_F(SpearFishingTest, LettingGoWithNothingInSightThrowsNothing) {
    OpenAndStart("SpearFish");
    StartFishing();
    // Up at the horizon the aim finds nothing, and letting go throws nothing.
    Drag({0, 1500});
    // The drag asks for more than this, but the pitch stops at 0. If it were not level, the aim
    // could still find the water and the test would prove nothing.
    ASSERT_NEAR(Eye().LocalEulerAngles().x, 0, 0.01f);
    const Ref<SpearController> held = Game().SpearInHand();
    LetGo();
    // The same spear is still in hand, and it never left its idle state.
    EXPECT_EQ(Game().SpearInHand().Get(), held.Get());
    EXPECT_EQ(held->CurrentState(), SpearController::State::Idle);
}

TEST_F(SpearFishingTest, MissesCarryTheCastawayForwardOnlyOnTheSecondAndThirdTimes) {
    OpenAndStart("SpearFishes");
    StartFishing();
    const Vector3 start = Eye().Position();
    // Flattened, so that a view tilted down does not shorten the distance measured along it.
    const Vector3 forward = Eye().Forward().Flat().Normalized();
    std::vector<float> steps;
    // The first round turns the view down by 600 pixels. Later rounds drag by nothing: they only
    // press, and the aim stays where it is.
    for (int miss = 1; miss <= 4; ++miss) {
        // Low at the sand before the water, where no fish swims.
        Drag({0, miss == 1 ? -600.0f : 0.0f});
        const Ref<SpearController> thrown = Game().SpearInHand();
        LetGo();
        ASSERT_EQ(thrown->CurrentState(), SpearController::State::Flying);
        ASSERT_TRUE(WaitUntil([&] { return IsReady(); }, 3)) << miss;
        EXPECT_TRUE(thrown->IsIdle());
        // Gives a step forward time to end before its length is read.
        Play().Wait(1.1f);
        steps.push_back(Dot(Eye().Position() - start, forward));
        EXPECT_EQ(Eye().Position().y, start.y);
    }
    // The distances count from the start and not from the miss before: the second miss carries him
    // 2, the third another 1.5, and the first and fourth nothing.
    EXPECT_THAT(steps, testing::ElementsAre(testing::FloatNear(0, 0.01f), testing::FloatNear(2, 0.01f),
                                            testing::FloatNear(3.5f, 0.01f), testing::FloatNear(3.5f, 0.01f)));
}

TEST_F(SpearFishingTest, ASpearThatHitsARockFallsOffItAndCountsAsAMiss) {
    OpenAndStart("SpearShark");
    StartFishing();
    const Transform& rock = *Level().GetTransform().Find("Rock");
    const Vector3 way = rock.Position() + Vector3::Up * 0.3f - Eye().Position();
    // The degrees still to turn. The second part is the present pitch minus the wanted one,
    // because dragging up lowers the pitch: from 10 down to a rock at 25 it gives -15, a drag
    // downwards.
    const Vector2 turn{Atan2(way.x, way.z) - Yaw(), Eye().LocalEulerAngles().x - Atan2(-way.y, way.Flat().Length())};
    // The multiplier is in degrees per pixel, so dividing by it gives pixels. At 0.1 degrees per
    // pixel, -15 degrees become -150 pixels.
    Drag(turn / Game().RotationMultiplier());
    const Ref<SpearController> thrown = Game().SpearInHand();
    LetGo();
    ASSERT_TRUE(WaitUntil([&] { return IsReady(); }, 3));
    const auto& body = *thrown->GetObject().GetComponent<RigidBody>();
    // After the hit the spear belongs to the physics: its body is moved by forces and its collider
    // is solid, so it drops instead of sticking.
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_FALSE(thrown->GetObject().GetComponent<Collider>()->IsTrigger());
    const float height = thrown->GetTransform().Position().y;
    Play().Wait(0.3f);
    EXPECT_LT(thrown->GetTransform().Position().y, height);
}

TEST_F(SpearFishingTest, ASpearedFishIsHandedOnAndWindsDown) {
    OpenAndStart("SpearFish");
    auto& registry = GlobalObjectManager::Instance();
    // Put there beforehand to show that the catch replaces an older entry and does not merely fill
    // a gap.
    registry.RegisterObject(GlobalObjectName::GrillTarget, Grill::GrillTargetType::Crab);
    Play().PlayUntil([&] { return Game().FishCaughtCount() == 1; });
    EXPECT_FALSE(Game().Parts().fishUi->IsActiveSelf());
    const FishController* speared = nullptr;
    // The speared fish is the one that has left the swimming state; the rest of the school swims
    // on.
    for (const FishController* fish : School())
        if (fish->CurrentState() != FishController::State::Swimming)
            speared = fish;
    ASSERT_TRUE(speared);
    EXPECT_EQ(registry.GetObject<FishType>(GlobalObjectName::Fish), speared->GetFishType());
    EXPECT_EQ(registry.GetObject<Grill::GrillTargetType>(GlobalObjectName::GrillTarget), speared->GetGrillTargetType());
    EXPECT_EQ(Game().CurrentState(), State::Win);
    EXPECT_FALSE(Game().Parts().targetImage->IsEnabled());

    ASSERT_TRUE(WaitUntil([&] { return speared->CurrentState() == FishController::State::Dead; }, 6));
    EXPECT_FLOAT_EQ(speared->GetObject().GetComponentInChildren<Animator>()->Speed(),
                    FishController::DeadAnimatorSpeed);
    ASSERT_TRUE(WaitUntil([&] { return Level().IsLevelCompleted(); }, 6));
    // The dead fish ends up close to the view and not where it was hit.
    EXPECT_LT(Distance(speared->GetTransform().Position(), Eye().Position()), 2.6f);
}

TEST_F(SpearFishingTest, EachCatchLightsAMarkAndOnlyTheAskedMarksShow) {
    OpenAndStart("SpearFishes");
    Play().PlayUntil([&] { return Game().FishCaughtCount() == 1; });
    const auto& marks = Game().Parts().fishImages;
    // The marks are shown or hidden through their parents and lit through the alpha of their own
    // image, so both are checked.
    EXPECT_TRUE(Game().Parts().fishUi->IsActiveSelf());
    EXPECT_EQ(marks[0]->GetColor().a, 1);
    EXPECT_LT(marks[1]->GetColor().a, 1);
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i]->GetObject().Parent()->IsActiveSelf(), i < 3) << i;
    // One catch is not enough in this level, unlike in the one above, so fishing goes on.
    EXPECT_EQ(Game().CurrentState(), State::Fishing);
}

TEST_F(SpearFishingTest, TheSpearedSharkTurnsAtItsPaceAndIsHandedOnWhereItArrives) {
    OpenAndStart("SpearShark");
    EXPECT_TRUE(School().empty());
    SharkController& shark = *Game().Parts().sharkController;
    Play().PlayUntil([&] { return shark.CurrentState() != SharkController::State::Swimming; });
    EXPECT_EQ(Game().CurrentState(), State::Win);
    float lastYaw = shark.GetTransform().EulerAngles().y, lastSpeed = shark.SpearedVelocity();
    while (shark.CurrentState() == SharkController::State::Speared) {
        Play().Step();
        // Asked again because the step may just have ended the turn, and the last frame may turn
        // by less than a full share.
        if (shark.CurrentState() == SharkController::State::Speared) {
            // RotationSpeed is in degrees per second, and a step is a sixtieth of one.
            EXPECT_NEAR(Abs(DeltaAngle(lastYaw, shark.GetTransform().EulerAngles().y)),
                        SharkController::RotationSpeed / 60, 0.05f);
        }
        lastYaw = shark.GetTransform().EulerAngles().y;
        // The speed may hold or grow on the way but must not drop from one frame to the next.
        EXPECT_GE(shark.SpearedVelocity(), lastSpeed);
        lastSpeed = shark.SpearedVelocity();
    }
    // The end of the turn is not the end of the level; that comes later, when the shark has
    // arrived.
    EXPECT_FALSE(Level().IsLevelCompleted());
    ASSERT_TRUE(WaitUntil([&] { return Level().IsLevelCompleted(); }, 10));
    EXPECT_LE(shark.SpearedVelocity(), SharkController::SpearedMaxSpeed);
    const Vector3 toChase = Game().Parts().sharkChaseTransform->Position() - shark.GetTransform().Position();
    // Measured on the flat, so a difference in height does not count against the arrival.
    EXPECT_LT(toChase.Flat().Length(), SharkController::ReachDistance);
    EXPECT_NEAR(Angle(shark.GetTransform().Forward(), toChase), 0, 1);
    EXPECT_EQ(GlobalObjectManager::Instance().GetTransform(GlobalObjectName::Slap), &shark.GetTransform());
}

} // namespace
} // namespace Keldor::SpearFishing
