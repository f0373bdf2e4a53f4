/*
 * Pins down the conventions that the rest of the engine's geometry rests on: handedness, the order
 * of rotations, easing and the camera's projections. The first tests are plain arithmetic. The
 * projection test needs a running scene, and sends one point through the camera's different
 * conversions to see that they agree.
 */
#include "engine/camera/Camera.h"
#include "engine/core/Enum.h"
#include "engine/math/Curve.h"
#include "support/RuntimeTest.h"

namespace Keldor {
namespace {

TEST(Space, IsLeftHandedAndAppliesRollThenPitchThenYaw) {
    EXPECT_EQ(Cross(Vector3::Right, Vector3::Up), Vector3::Forward);
    EXPECT_TRUE(IsNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
    // A positive pitch looks down, not up.
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
    // Roll takes right to up, pitch takes that to forward, and yaw takes that back to right.
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 90, 90) * Vector3::Right, Vector3::Right));
}

TEST(Space, EulerAnglesReadBackFolded) {
    // Angles come back from 0 up to 360, so -10 reads as 350. A pitch of 120 folds to 60 with yaw
    // and roll turned by 180. At a pitch of 90, yaw and roll turn about the same line, so only
    // their difference is left: 40 - 10 = 30, given as yaw.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{120, 0, 0}, {60, 180, 180}},
        {{0, 360, 0}, {0, 0, 0}},     {{90, 40, 10}, {90, 30, 0}},
    };
    for (const auto& [written, read] : cases)
        EXPECT_TRUE(IsNear(Quaternion::Euler(written).EulerAngles(), read, 0.05f));
}

TEST(Space, RotationsReachEveryDirection) {
    // Up and down are the awkward directions: looking along the up axis leaves the roll open, and
    // turning up into down has no single axis.
    for (const Vector3 to : {Vector3::Up, Vector3::Down, Vector3::Back, Vector3{1, 2, -3}.Normalized()}) {
        EXPECT_TRUE(IsNear(Quaternion::LookRotation(to) * Vector3::Forward, to));
        EXPECT_TRUE(IsNear(Quaternion::FromTo(Vector3::Up, to) * Vector3::Up, to));
    }
    // A scale of zero has no inverse, but the result must not spread infinities or NaNs.
    EXPECT_TRUE(IsFinite(Matrix4::Scaling(Vector3::Zero).Inverse().MultiplyPoint(Vector3::One)));
}

TEST(Easing, EveryShapeJoinsItsEnds) {
    for (const Ease ease : EnumValues<Ease>()) {
        // The circular shapes rise as a square root at one end, so they are tried very close to it.
        EXPECT_NEAR(Eased(ease, 1e-6f), 0, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1 - 1e-6f), 1, 0.01f) << EnumName(ease);
    }
    // The ease belongs to the key that a stretch ends at. Halfway, OutQuad gives 1 - 0.5 * 0.5 =
    // 0.75, and so 2 + 2 * 0.75 = 3.5. Outside the keys the nearest end value holds.
    const Curve curve{{0, 2}, {1, 4, Ease::OutQuad}};
    EXPECT_EQ(curve.Evaluate(-1), 2);
    EXPECT_EQ(curve.Evaluate(0.5f), 3.5f);
    EXPECT_EQ(curve.Evaluate(9), 4);
}

using ProjectionTest = RuntimeTest;

TEST_F(ProjectionTest, ScreenWorldAndClipSpaceAgree) {
    auto& camera = SceneObject::Create("Eye", {.position = {1, 2, 3}, .rotation = {20, 50, 0}})
                       .AddComponent<Camera>({.fieldOfView = 50});
    const Vector3 topRight = camera.ScreenToWorldPoint({Screen::Size, 5});
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint(topRight), {Screen::Size, 5}, 0.05f));
    // Depth is measured along the view axis and not along the slanted ray. Half of the 50 degree
    // field of view then puts the top edge 5 * tan(25) above the axis.
    EXPECT_NEAR(camera.GetTransform().InverseTransformPoint(topRight).y, 5 * Tan(25), 1e-3f);
    // The top right corner is (1, 1) in clip space. The depth is replaced by zero, as it is not
    // compared here.
    const Vector3 clip = (camera.ProjectionMatrix() * camera.ViewMatrix()).ProjectPoint(topRight);
    EXPECT_TRUE(IsNear({clip.XY(), 0}, {1, 1, 0}));
    const Ray ray = camera.ScreenPointToRay(Screen::Size);
    EXPECT_TRUE(IsNear(ray.PointAt(Distance(ray.origin, topRight)), topRight));
}

} // namespace
} // namespace Keldor
