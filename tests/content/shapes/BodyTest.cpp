/*
 * Builds a small body, a trunk with an arm on both sides, and checks its surface and then its
 * skinning. The constructor shapes it on a rig that lists the right arm alone, and each test
 * finishes the mesh for itself.
 */
#include "content/shapes/Body.h"

#include "support/RuntimeTest.h"

namespace Keldor {
namespace {

class BodyTest : public RuntimeTest {
protected:
    const Rig _rig{{"Trunk", "", {0, 1, 0}}, {"ArmR", "Trunk", {0.2f, 1, 0}}, {"HandR", "ArmR", {0.6f, 1, 0}}};
    Body _body{_rig};

    BodyTest() {
        _body.Ball("Trunk", {0, 1, 0}, {0.25f, 0.4f, 0.2f}, Color::White).Paint(Region::Below(0.93f), Color::Black);
        _body.BothSides(
            [&] { _body.Limb({{"ArmR", 0.08f}, {"HandR", 0.06f}, {"HandR", {0.9f, 1, 0}, 0.05f}}, Color::White); });
    }
};

TEST_F(BodyTest, FacesPointOutwardsOnBothSidesAndPaintEndsAtItsBorder) {
    const MeshPtr mesh = _body.Finish();
    const auto& indices = mesh->submeshes[0];
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = mesh->positions[indices[i]], b = mesh->positions[indices[i + 1]],
                      c = mesh->positions[indices[i + 2]], middle = (a + b + c) / 3;
        // Leaves out the band where the arm, rooted at 0.2, runs into the trunk, whose side is at
        // 0.25.
        if (Abs(middle.x) < 0.1f || Abs(middle.x) > 0.4f)
            ASSERT_GT(Dot(Cross(b - a, c - a), mesh->normals[indices[i]]), 0);
        // The whole triangle takes its colour from the side of 0.93 its middle is on, so no
        // triangle blends the two.
        if (Abs(middle.x) < 0.1f)
            for (int corner = 0; corner < 3; ++corner)
                ASSERT_EQ(mesh->colors[indices[i + corner]] == Color::Black, middle.y < 0.93f);
    }
    EXPECT_TRUE(IsNear(_body.SurfaceAt({0, 1, 0}, Vector3::Forward), {0, 1, 0.2f}));
}

TEST_F(BodyTest, AMirroredLimbFollowsItsOwnBone) {
    SceneObject& model = SceneObject::Create("Model");
    const SkinnedMeshRenderer& renderer = _rig.Build(model, _body.Finish());
    // The left hand's bone is at x = -0.6 and its tip at -0.95. The turn swings those 0.35 to +z
    // and leaves the wrist's radius of 0.06 as the furthest point left, at -0.66. The right arm
    // stays at 0.95.
    model.GetTransform().Find("HandL")->SetLocalEulerAngles({0, 90, 0});

    const Bounds posed = renderer.BakeMesh().ComputeBounds();
    EXPECT_NEAR(posed.max.x, 0.95f, 0.01f);
    EXPECT_NEAR(posed.min.x, -0.66f, 0.02f);
    EXPECT_NEAR(posed.max.z, 0.35f, 0.01f);
}

} // namespace
} // namespace Keldor
