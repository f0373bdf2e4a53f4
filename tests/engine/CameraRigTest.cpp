/*
 * Checks where cameras, carts and followers stand after a given number of frames. In the camera
 * tests a CameraBrain picks the live VirtualCamera of its level by priority and moves the real
 * camera there, by a blend or a cut; the tests read the result as the x of that camera. The others
 * put carts and followers on splines and objects on constraints, and compare positions with ones
 * worked out by hand at 60 frames a second.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyCart.h"
#include "engine/scene/Constraints.h"
#include "support/RuntimeTest.h"

namespace Keldor {
namespace {

/// A level whose camera "Near" at x = 1 outranks "Far" at x = 11.
struct TwoCameraLevel {
    explicit TwoCameraLevel(Transform* parent = nullptr, CameraBrain::BlendTable blends = {}) {
        // The brain and both cameras are made in one call under one root, which keeps two levels
        // apart even below the same host.
        Instantiate(
            [&]() -> SceneObject& {
                SceneObject& root = SceneObject::Create("Level");
                near = root.AddChild("Near", {.position = {1, 0, 0}})
                           .AddComponent<VirtualCamera>({.priority = 2, .fieldOfView = 40});
                far = root.AddChild("Far", {.position = {11, 0, 0}}).AddComponent<VirtualCamera>({.priority = 1});
                SceneObject& eye = root.AddChild("Camera");
                eye.AddComponent<Camera>({});
                brain =
                    eye.AddComponent<CameraBrain>({.defaultBlend = {BlendStyle::Linear, 1}, .customBlends = blends});
                return root;
            },
            parent);
    }
    float X() const { return brain->GetTransform().Position().x; }

    Ref<CameraBrain> brain;
    Ref<VirtualCamera> near, far;
};

using CameraRigTest = RuntimeTest;

TEST_F(CameraRigTest, OpensAtTheBestCameraAndBlendsWithoutAJumpWhenInterrupted) {
    const TwoCameraLevel level;
    // Holds before any frame has run: the view opens at the best camera without a blend from
    // elsewhere.
    EXPECT_EQ(level.X(), 1);
    Step();
    level.near->SetEnabled(false);
    Step(30);
    EXPECT_NEAR(level.X(), 6, 0.01f);
    EXPECT_NEAR(level.brain->OutputCamera().FieldOfView(), 50, 0.01f);
    level.near->SetEnabled(true);
    // The new blend starts from where the view stood, at 6, so half a second later it is midway to
    // 1, at 3.5. Starting over from "Far" at 11 would give 6.
    Step(30);
    EXPECT_NEAR(level.X(), 3.5f, 0.01f);
    Step(31);
    EXPECT_FALSE(level.brain->IsBlending());
    EXPECT_EQ(level.X(), 1);
}

TEST_F(CameraRigTest, AnExactBlendBeatsAWildcardAlsoFromADestroyedCamera) {
    const TwoCameraLevel level(nullptr,
                               {{{"*", "Far", {BlendStyle::Cut}}, {"Near", "Far", {BlendStyle::Linear, 0.5f}}}});
    Step();
    Destroy(level.near->GetObject());
    // One frame for the camera to go, then 15 of the 30 blend frames, which is midway from 1 to
    // 11. The wildcard's cut would already show 11.
    Step(16);
    EXPECT_NEAR(level.X(), 6, 0.01f);
}

TEST_F(CameraRigTest, TwoLevelsUnderOneHostKeepTheirOwnCameras) {
    Transform& host = SceneObject::Create("Host").GetTransform();
    const TwoCameraLevel before(&host), next(&host);
    // Outranks every camera of both levels, yet must win in its own alone.
    next.far->SetPriority(100);
    Step();
    EXPECT_EQ(before.brain->LiveCamera(), before.near.Get());
    EXPECT_EQ(next.brain->LiveCamera(), next.far.Get());
}

TEST_F(CameraRigTest, FollowingIsDampedExceptOverAJump) {
    const TwoCameraLevel level;
    Transform& target = SceneObject::Create("Target").GetTransform();
    // Added to the brain's own level before the first frame, so the view opens at it; a blend from
    // "Near" would still be halfway.
    auto& chase = level.brain->GetObject()
                      .Parent()
                      ->AddChild("Chase", {.position = {0, 0, -5}})
                      .AddComponent<VirtualCamera>({.follow = target, .followDamping = 1, .lookAt = target});
    target.SetPosition({10, 0, 0});
    // With a damping of 1, half a second leaves a tenth of the gap, so the camera is at 9 of 10.
    // The aim is not damped and points exactly from (9, 0, -5) at the target.
    Step(30);
    EXPECT_NEAR(level.X(), 9, 0.01f);
    EXPECT_TRUE(IsNear(level.brain->GetTransform().Forward(), Vector3(1, 0, 5).Normalized()));
    target.Translate({100, 0, 0});
    // Shifts the camera along with the target and keeps the gap of 1. Without it the camera would
    // trail by about 100.
    chase.JumpWithTarget({100, 0, 0});
    Step();
    EXPECT_NEAR(level.X(), 109, 0.1f);
}

TEST_F(CameraRigTest, FollowersWrapAndCartsHaltOnAnOpenSpline) {
    auto& line = SceneObject::Create("Line", {.position = {0, 1, 0}})
                     .AddComponent<Spline>({.points = {{0, 0, 0}, {0, 0, 4}, {0, 0, 10}}});
    // Starts at a tenth of the length of 10, so at 1, and goes back 3 to -2, which wraps to 8. It
    // faces backward, but its offset keeps to the line's own sides, so x stays +2.
    Transform& fish = SceneObject::Create("Fish")
                          .AddComponent<SplineFollower>({.spline = line,
                                                         .speed = 3,
                                                         .startPosition = 0.1f,
                                                         .direction = SplineFollower::Direction::Backward,
                                                         .offset = {2, -0.5f}})
                          .GetTransform();
    // Would cover 15 in the second, but the open line ends at 10.
    Transform& cart = SceneObject::Create("Cart").AddComponent<DollyCart>({.path = line, .speed = 15}).GetTransform();
    Step(60);
    EXPECT_TRUE(IsNear(fish.Position(), {2, 0.5f, 8}, 0.01f));
    EXPECT_TRUE(IsNear(fish.Forward(), Vector3::Back));
    EXPECT_TRUE(IsNear(cart.Position(), {0, 1, 10}));
}

TEST_F(CameraRigTest, ACartGoesRoundAClosedPathAtAnEvenSpeed) {
    // The points are unevenly spaced, so equal steps from point to point would show as changing
    // speed.
    auto& loop = SceneObject::Create("Loop").AddComponent<Spline>(
        {.points = {{0, 0, 0}, {3, 0, 0}, {4, 0, 5}, {-1, 0, 2}}, .isClosed = true});
    Transform& cart = SceneObject::Create("Cart").AddComponent<DollyCart>({.path = loop, .speed = 6}).GetTransform();
    for (int frame = 0; frame < 200; ++frame) {
        const Vector3 before = cart.Position();
        Step();
        // 6 / 60 = 0.1 a frame. The straight distance is slightly shorter than the way along a
        // curve, hence the tolerance.
        ASSERT_NEAR(Distance(before, cart.Position()), 0.1f, 0.005f);
    }
}

TEST_F(CameraRigTest, ConstraintsHoldUntilTheirSourceIsGone) {
    SceneObject& source = SceneObject::Create("Source", {.position = {5, 0, 0}});
    source.GetTransform().SetEulerAngles({0, 90, 0});
    auto& rain = SceneObject::Create("Rain").AddComponent<PositionConstraint>(
        {.source = source.GetTransform(), .offset = {0, 0, 1}});
    auto& bush = SceneObject::Create("Bush").AddComponent<ParentConstraint>(
        {.source = source.GetTransform(), .offset = {0, 0, 1}});
    // Both stay where the source had put them. The position constraint adds its offset in world
    // axes, giving (5, 0, 1); the parent constraint turns it with the source by 90 degrees, giving
    // (6, 0, 0).
    Destroy(source);
    Step(2);
    EXPECT_TRUE(IsNear(rain.GetTransform().Position(), {5, 0, 1}));
    EXPECT_TRUE(IsNear(bush.GetTransform().Position(), {6, 0, 0}));
    EXPECT_TRUE(IsNear(bush.GetTransform().Forward(), Vector3::Right));
}

} // namespace
} // namespace Keldor
