/*
 * Swipes the husk off a fruit, shakes it open and checks the cut meshes, the falling pieces and
 * the level's state on the way. The input helpers queue one event and step the game, so a test can
 * read the state as soon as the event has been handled. A swipe leads from Idle through
 * WaitSlicing and WaitRotating back to Idle, or after the last husk slice to FinalSlicing, where
 * changes of direction count until the state is Win. A cut that goes through replaces the current
 * fruit piece, so the helpers look the piece up anew on each call.
 */
#include "levels/woodcraft/peelfruit/PeelFruitGameController.h"

#include "engine/async/Task.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "levels/woodcraft/peelfruit/PeelFruitShakeController.h"
#include "support/LevelTest.h"
#include "support/MeshChecks.h"
#include "ui/UITutorialControllerV2.h"

#include <gmock/gmock.h>

namespace Keldor::PeelFruit {
namespace {

using State = PeelFruitGameController::State;
using FinalState = PeelFruitGameController::FinalSliceState;
using testing::HasSubstr;

constexpr Vector2 Start{400, 700};

class PeelFruitTest : public LevelTest {
protected:
    PeelFruitGameController& Game() const { return Find<PeelFruitGameController>(); }

    void OpenAndWait(const std::string& asset) {
        Open(asset);
        ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Idle; }));
    }
    void Press(Vector2 point = Start) {
        Service<InputQueue>().Press(point);
        Play().Step();
    }
    void MoveTo(Vector2 point) {
        Service<InputQueue>().Move(point);
        Play().Step();
    }
    void Release() {
        Service<InputQueue>().Release();
        Play().Step();
    }
    /// A swipe, and the turn that follows it.
    void Swipe(Vector2 offset = {200, 0}) {
        Press();
        MoveTo(Start + offset);
        Release();
        // The cut comes first and the turn after it, so the two states are waited out in that
        // order. Waiting for Idle instead would fail on the last husk slice, which ends in
        // FinalSlicing.
        ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() != State::WaitSlicing; }, 2));
        ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() != State::WaitRotating; }, 2));
    }
    void PeelTheHusk() {
        for (int i = 0; i < PeelFruitGameController::HuskSlices; ++i)
            Swipe();
        ASSERT_EQ(Game().CurrentState(), State::FinalSlicing);
    }
    bool IsShown(int hint) const {
        // Hints are numbered in the order in which the level's children are listed, and at()
        // throws if there are too few.
        const auto& hints = Level().GetObject().GetComponentsInChildren<UITutorialControllerV2>();
        return hints.at(hint)->GetObject().IsActiveInHierarchy();
    }
    float ShakeMultiplier() const { return Find<PeelFruitShakeController>().ShakeMultiplier(); }
    /// The pieces that have been sliced off and fall.
    std::vector<RigidBody*> Slices() const {
        auto bodies = Level().GetObject().GetComponentsInChildren<RigidBody>();
        // Physics does not move kinematic bodies, so what remains is what falls.
        std::erase_if(bodies, [](RigidBody* body) { return body->IsKinematic(); });
        return bodies;
    }
    // The reference belongs to the piece of the moment; fetch it again after a swipe.
    const Mesh& CurrentMesh() const {
        return *Game().CurrentFruitPiece()->GetObject().GetComponentInChildren<MeshRenderer>()->GetMesh();
    }
};

TEST_F(PeelFruitTest, FourSwipesPeelTheSidesAndTurnTheFruitTo320Degrees) {
    for (const auto& [asset, fruit] : {std::pair{"PeelCoconut", "Coconut"}, {"PeelMango", "Mango"}}) {
        OpenAndWait(asset);
        const Transform& bottom = *Game().GetObject().GetTransform().Find("FruitStand")->Find(fruit)->Find("Bottom");
        EXPECT_TRUE(IsShown(0));
        // Right, down, diagonal and up: the direction of a swipe must not matter. The shortest, 60
        // by 60, is about 85 pixels long.
        const std::vector<Vector2> ways{{200, 0}, {0, -120}, {-60, -60}, {0, 200}};
        for (std::size_t i = 0; i < ways.size(); ++i) {
            Swipe(ways[i]);
            EXPECT_EQ(Game().SliceCount(), static_cast<int>(i) + 1);
            EXPECT_EQ(Slices().size(), i + 1);
            // The hint goes with the fourth swipe: at i = 3 the comparison is 4 < 4, which is
            // false.
            EXPECT_EQ(IsShown(0), i + 1 < ways.size()) << i;
            EXPECT_EQ(Game().CurrentFruitPiece()->Name(), "NewTargetParent");
            // Each cut leaves both parts closed by their caps.
            EXPECT_EQ(OpenLengthOf(CurrentMesh()), 0) << asset << i;
            const auto* slice = Slices().back()->GetObject().GetComponentInChildren<MeshRenderer>();
            EXPECT_EQ(OpenLengthOf(*slice->GetMesh()), 0) << asset << i;
        }
        EXPECT_EQ(Game().CurrentState(), State::FinalSlicing);
        // Four turns of 80 degrees make 320, so the fruit stops short of a full circle.
        EXPECT_FLOAT_EQ(Game().YRotation(), 320);
        EXPECT_NEAR(bottom.EulerAngles().y, 320, 0.1f);
        EXPECT_NEAR(Game().CurrentFruitPiece()->EulerAngles().y, 320, 0.1f);
        // Two pulses for each of four swipes. The second fruit expects eight as well, so the
        // record has to start afresh when a level is opened.
        EXPECT_EQ(Pulses(), std::vector(8, HapticPattern::MediumImpact));

        // The slices came off the knife's side of the fruit and fell.
        for (const RigidBody* slice : Slices()) {
            EXPECT_LT(slice->Position().y, bottom.Position().y + 0.1f) << asset;
            EXPECT_LT(slice->Position().z, bottom.Position().z) << asset;
        }
    }
}

TEST_F(PeelFruitTest, AFingerThatStaysDownPastTheSwipeCutsAgainWhenTheFruitHasTurned) {
    OpenAndWait("PeelMango");
    Press();
    MoveTo(Start + Vector2{30, 30});
    EXPECT_EQ(Game().SliceCount(), 0);
    // The length that counts as a swipe lies between the two moves: 30 by 30 is about 42 pixels
    // and cuts nothing, 40 by 40 is about 57 and cuts.
    MoveTo(Start + Vector2{40, 40});
    EXPECT_EQ(Game().SliceCount(), 1);
    // The finger rests here, so the second cut needs neither a new press nor a further move.
    Play().Wait(0.9f);
    EXPECT_EQ(Game().SliceCount(), 2);
    Release();
}

TEST_F(PeelFruitTest, OnlyChangesOfDirectionShakeAndTheFirstAfterTwoSecondsOpensTheFruit) {
    OpenAndWait("PeelCoconut");
    PeelTheHusk();
    EXPECT_FLOAT_EQ(ShakeMultiplier(), 0.2f);
    const std::size_t pulsesBefore = Pulses().size();

    Press(Screen::Center);
    EXPECT_EQ(Game().CurrentFinalSliceState(), FinalState::StartSwipe);
    for (const float x : {440.0f, 300.0f, 200.0f, 100.0f}) // one long swipe to the left counts once
        MoveTo({x, Screen::Center.y});
    EXPECT_EQ(Game().CurrentFinalSliceState(), FinalState::LeftSwipe);
    EXPECT_FLOAT_EQ(ShakeMultiplier(), 0.5f);
    // Each change is measured from where the last one was seen.
    MoveTo({400, Screen::Center.y});
    // The finger came from 100, but 400 is still left of 440, where the long swipe made its first
    // move, so this is no change of direction. The move to 520 passes 440 and is one.
    EXPECT_FLOAT_EQ(ShakeMultiplier(), 0.5f);
    MoveTo({520, Screen::Center.y});
    EXPECT_EQ(Game().CurrentFinalSliceState(), FinalState::RightSwipe);
    MoveTo({400, Screen::Center.y});
    MoveTo({500, Screen::Center.y});
    EXPECT_FLOAT_EQ(ShakeMultiplier(), 1.0f);
    Release();
    // Left, right, left and right again: one pulse for each change.
    EXPECT_EQ(Pulses().size() - pulsesBefore, 4u);

    // The timer runs while the finger is up.
    Play().Wait(2);
    // Two seconds alone do not open the fruit; it takes a change of direction after them.
    EXPECT_EQ(Game().CurrentState(), State::FinalSlicing);
    Press({600, Screen::Center.y});
    MoveTo({300, Screen::Center.y});
    EXPECT_EQ(Game().CurrentState(), State::Win);
    EXPECT_EQ(Pulses().back(), HapticPattern::HeavyImpact);
    // Shaking on after the win must not give a second heavy pulse.
    MoveTo({600, Screen::Center.y});
    MoveTo({300, Screen::Center.y});
    EXPECT_EQ(std::ranges::count(Pulses(), HapticPattern::HeavyImpact), 1);
    Release();

    const float height = Game().CurrentFruitPiece()->Position().y;
    Play().Wait(1.4f);
    EXPECT_FALSE(Level().IsLevelCompleted());
    // Thrown the way the level faces.
    EXPECT_GT(
        Dot(Game().CurrentFruitPiece()->Position() - Game().GetTransform().Position(), Game().GetTransform().Forward()),
        1);
    EXPECT_LT(Game().CurrentFruitPiece()->Position().y, height);
    // Together with the check above, this puts completion between about 1.4 and 1.6 seconds after
    // the win.
    EXPECT_TRUE(WaitUntil([&] { return Level().IsLevelCompleted(); }, 0.2f));
}

TEST_F(PeelFruitTest, ASliceFliesOffBesideTheFruitInThePictureNotOverIt) {
    constexpr float FruitRadius = 0.17f, Seconds = 0.15f;
    OpenAndWait("PeelCoconut");
    const Camera& camera = Level().GetMainCamera();
    const Vector3 fruit = Game().GetObject().GetTransform().Find("FruitStand")->Position();
    // Projecting a point one radius to the camera's right gives the fruit's half width in pixels
    // at its own distance, whatever the camera's settings.
    const float halfWidth = Abs(camera.WorldToScreenPoint(fruit + camera.GetTransform().Right() * FruitRadius).x -
                                camera.WorldToScreenPoint(fruit).x);
    Press();
    MoveTo(Start + Vector2{200, 0});
    Release();
    ASSERT_TRUE(WaitUntil([&] { return !Slices().empty(); }, 1));
    Play().Wait(Seconds);
    const auto& slice = *Slices().front()->GetObject().GetComponentInChildren<MeshRenderer>();
    // A piece's origin need not lie in its middle, so the centre of the mesh's bounds is taken and
    // brought from mesh space into the world.
    const Vector3 middle = slice.GetTransform().LocalToWorld().MultiplyPoint(slice.GetMesh()->bounds.Center());
    EXPECT_GT(Abs(camera.WorldToScreenPoint(middle).x - camera.WorldToScreenPoint(fruit).x), halfWidth);
}

TEST_F(PeelFruitTest, ASliceThatMissesKeepsTheFruitAndPlayGoesOn) {
    OpenAndWait("PeelCoconut");
    const Ref<Transform> first = Game().CurrentFruitPiece();
    Transform& knife = *Game().GetObject().GetTransform().Find("Knife");
    const Vector3 onFruit = knife.LocalPosition();
    // Two units up, the blade passes clear above the fruit.
    knife.SetLocalPosition(onFruit + Vector3::Up * 2);
    Swipe();
    EXPECT_EQ(Game().CurrentState(), State::Idle);
    EXPECT_EQ(Game().CurrentFruitPiece(), first);
    // The turn of 80 degrees follows even a miss, while the piece stays the same object.
    EXPECT_NEAR(first->EulerAngles().y, 80, 0.1f);

    knife.SetLocalPosition(onFruit);
    PeelTheHusk();
    Play().PlayLevel();
    EXPECT_TRUE(Level().IsLevelCompleted());
}

TEST_F(PeelFruitTest, ASlowKnifeNeitherStallsNorDoublesTheFruit) {
    // Pieces that come while the fruit turns, and pieces so late that the next swipe finds the cut still going on.
    for (const auto& [frames, slices] : {std::pair{30, 4u}, {80, 2u}}) {
        OpenAndWait("PeelCoconut");
        // The number of frames that a cut takes on the worker. At 80 all four swipes still count,
        // but only two pieces come off, because a swipe that finds a cut going on starts no second
        // one.
        Service<WorkerPacing>().frames = frames;
        PeelTheHusk();
        EXPECT_EQ(Game().SliceCount(), 4);
        Play().Wait(2);
        EXPECT_EQ(Slices().size(), slices) << frames;
        EXPECT_EQ(OpenLengthOf(CurrentMesh()), 0) << frames;
        // A cut that left the old fruit standing beside the new one would show here as two active
        // targets.
        const auto& pieces = Level().GetObject().GetComponentsInChildren<MeshCutter::CutterTarget>();
        EXPECT_EQ(std::ranges::count_if(pieces, [](auto* piece) { return piece->GetObject().IsActiveInHierarchy(); }),
                  1)
            << frames;
        // The late piece joined the rest in the shaking holder, and turned with it.
        EXPECT_EQ(Game().CurrentFruitPiece()->Parent(), &Find<PeelFruitShakeController>().GetTransform()) << frames;
        // A late piece that had missed a turn would stand at a smaller angle, such as 240.
        EXPECT_NEAR(Game().CurrentFruitPiece()->EulerAngles().y, 320, 0.1f) << frames;
        Play().PlayLevel();
        EXPECT_TRUE(Level().IsLevelCompleted()) << frames;
    }
}

TEST_F(PeelFruitTest, EachAssetShowsItsOwnFruit) {
    for (const auto& [asset, shown, hidden] :
         {std::tuple{"PeelCoconut", "Coconut", "Mango"}, {"PeelMango", "Mango", "Coconut"}}) {
        OpenAndWait(asset);
        const Transform& stand = *Game().GetObject().GetTransform().Find("FruitStand");
        EXPECT_TRUE(stand.Find(shown)->GetObject().IsActiveInHierarchy()) << asset;
        EXPECT_FALSE(stand.Find(hidden)->GetObject().IsActiveInHierarchy()) << asset;
    }
}

TEST_F(PeelFruitTest, AnUnknownFruitIsRefused) {
    EXPECT_THAT(Refusal<PeelFruitData>(R"({"Fruit": "Durian"})"), HasSubstr("Fruit"));
    EXPECT_THAT(Refusal<PeelFruitData>(R"({"Fruit": "Durian"})"), HasSubstr("Level.json"));
    // Naming no fruit is accepted; naming an unknown one is not.
    EXPECT_EQ(Refusal<PeelFruitData>("{}"), "");
}

} // namespace
} // namespace Keldor::PeelFruit
