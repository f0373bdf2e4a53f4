/*
 * Checks the creatures' meshes, their distant versions, their clips and the events of a slap, and
 * then the pose arithmetic behind clips. The creature tests embody a kind on a fresh object and
 * inspect the animator and skinned renderer that result. The pose tests work on plain values and
 * use no runtime fixture.
 */
#include "content/creatures/Creatures.h"
#include "engine/core/Enum.h"
#include "support/RuntimeTest.h"

namespace Keldor {
namespace {

using Creatures::Kind;
using CreaturesTest = RuntimeTest;

// Three indices make a triangle; only the first submesh is counted.
std::size_t triangleCount(Kind kind) {
    return Creatures::SpeciesOf(kind).mesh->submeshes[0].size() / 3;
}

TEST_F(CreaturesTest, StayWithinTheirTriangleBudgets) {
    for (int index = 0; index < Creatures::KindCount; ++index) {
        const auto kind = static_cast<Kind>(index);
        // Relies on the order of Kind: Trout and whatever is declared after it get the tighter
        // budget.
        const bool comesInSwarms = kind >= Kind::Trout;
        EXPECT_LE(triangleCount(kind), comesInSwarms ? 1200u : 4000u) << EnumName(kind);
    }
}

TEST_F(CreaturesTest, ASwarmIsDrawnFromAfarWithAboutHalfTheTrianglesOnTheSameBones) {
    for (const Kind kind : {Kind::Trout, Kind::Perch, Kind::Catfish}) {
        const Creatures::Species& species = Creatures::SpeciesOf(kind);
        ASSERT_TRUE(species.farMesh) << EnumName(kind);
        const Mesh &near = *species.mesh, &far = *species.farMesh;
        // Integer arithmetic: a near mesh of 1000 triangles allows at most 600 in the far one.
        EXPECT_LE(far.TriangleCount(), near.TriangleCount() * 6 / 10) << EnumName(kind);
        ASSERT_EQ(far.bindPoses.size(), near.bindPoses.size());
        // Column 3 is the translation, so this compares where the bind poses put the bones and not
        // how they are turned.
        for (std::size_t bone = 0; bone < near.bindPoses.size(); ++bone)
            EXPECT_TRUE(IsNear(far.bindPoses[bone].Column(3), near.bindPoses[bone].Column(3))) << EnumName(kind);
        EXPECT_EQ(far.boneWeights.size(), far.positions.size()) << EnumName(kind);
        EXPECT_TRUE(IsNear(far.bounds.Size(), near.bounds.Size(), 0.1f)) << EnumName(kind);

        const auto& body = *Creatures::Embody(SceneObject::Create("Fish"), kind)
                                .GetObject()
                                .GetComponentInChildren<SkinnedMeshRenderer>();
        // Distances are counted in body lengths, so one pair of limits fits small and large fish:
        // the change of mesh must fall between 5 and 12 lengths.
        const float length = near.bounds.Size().z;
        EXPECT_EQ(body.MeshSeenFrom({0, 0, 5 * length}), species.mesh);
        EXPECT_EQ(body.MeshSeenFrom({0, 0, 12 * length}), species.farMesh);
    }
}

TEST_F(CreaturesTest, EveryClipMovesTheBodyAndKeepsItInOnePiece) {
    for (int index = 0; index < Creatures::KindCount; ++index) {
        const auto kind = static_cast<Kind>(index);
        Animator& animator = Creatures::Embody(SceneObject::Create("Creature"), kind);
        const auto& body = *animator.GetObject().GetComponentInChildren<SkinnedMeshRenderer>();
        const float size = body.GetMesh()->bounds.Size().Length();
        EXPECT_EQ(animator.StateName(), "Idle");
        for (const AnimatorState& state : animator.Controller()->states) {
            SCOPED_TRACE(std::string(EnumName(kind)) + " " + state.name);
            const auto posedAt = [&](float moment) {
                animator.Play(state.name, moment);
                animator.Evaluate();
                return body.BakeMesh();
            };
            const Mesh early = posedAt(0.1f), late = posedAt(0.45f);
            EXPECT_TRUE(early.positions != late.positions);
            // A stray bone would stretch the bounds. The diagonal may differ from the mesh's own
            // by 45 percent, so a size of 2 allows 1.1 to 2.9.
            EXPECT_NEAR(late.ComputeBounds().Size().Length(), size, size * 0.45f);
        }
    }
}

TEST_F(CreaturesTest, ASlapRaisesItsEventsInOrderWithTheHandInFront) {
    for (const Kind kind : {Kind::Bear, Kind::Gorilla, Kind::StandingShark, Kind::StandingCrocodile}) {
        Animator& animator = Creatures::Embody(SceneObject::Create("Fighter"), kind);
        // Each name is added with a space after it, so one comparison checks the order of the
        // events and that none comes twice.
        std::string heard;
        Vector3 hand;
        animator.OnEventAsObservable().Subscribe(animator, [&](const ClipEvent& event) {
            heard += event.name + " ";
            // Sampled inside the event, since the arm may have moved on by the end of the two
            // seconds.
            if (event.name == "Attack")
                hand = animator.GetTransform().Find("HandL")->Position();
        });
        animator.Play("Slap2");
        StepSeconds(2);
        EXPECT_EQ(heard, "AttackEnter Attack AttackExit ");
        EXPECT_TRUE(IsNear(hand, {0, 1.4f, 0.9f}, 0.4f)) << EnumName(kind);
    }
}

TEST(PosesTest, CombineAndMirror) {
    const Pose reach{{"ArmR", {10, 20, 30}, {1, 2, 3}}, {"Head", {0, 5, 0}}};
    // Mirroring swaps the side in the bone's name, negates the y and z angles, and negates the x
    // offset.
    EXPECT_EQ(Mirrored(reach).Of("ArmL").angles, (Vector3{10, -20, -30}));
    EXPECT_EQ(Mirrored(reach).Of("ArmL").offset, (Vector3{-1, 2, 3}));
    // The mirrored pose has no ArmR left, and a bone that a pose lacks reads as zero.
    EXPECT_EQ(Mirrored(reach).Of("ArmR").angles, Vector3::Zero);
    // The head has no side, so joining the pose with its mirror image must neither double its 5
    // nor cancel it.
    EXPECT_EQ(BothSides(reach).Of("Head").angles, (Vector3{0, 5, 0}));
    EXPECT_EQ((reach + reach * 0.5f).Of("ArmR").angles, (Vector3{15, 30, 45}));
    EXPECT_EQ(reach.With({{"Head", {1, 0, 0}}}).Of("Head").angles, (Vector3{1, 0, 0}));
}

TEST(PosesTest, ALoopReturnsToItsFirstPoseAndRestsBonesThatAKeyLeavesOut) {
    // The head is keyed at 0 and left out at 1, where it must rest at zero. At 2, the end, it has
    // to be back at its first key for the loop to close.
    const ClipPtr nod = Loop(2, {{0, {{"Head", {10, 0, 0}}}}, {1, {}}});
    ASSERT_EQ(nod->tracks.size(), 1u);
    EXPECT_EQ(nod->duration, 2);
    EXPECT_EQ(nod->tracks[0].Sample(1), Vector3::Zero);
    EXPECT_EQ(nod->tracks[0].Sample(2), (Vector3{10, 0, 0}));
}

} // namespace
} // namespace Keldor
