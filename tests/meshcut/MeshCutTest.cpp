/*
 * Checks the cutting of meshes on two levels. The first tests call MeshCut::Cut directly on mesh
 * data and examine geometry, blended attributes, caps and rejected input. The CutterTest tests go
 * through the Cutter component, which takes a world-space plane, works in a later frame and
 * replaces the target by two piece objects. Piece 0 lies on the side the plane's normal points to,
 * piece 1 on the other. Events and callbacks are logged as strings in one list, so that their
 * order can be checked too.
 */
#include "meshcut/MeshCut.h"

#include "content/shapes/Shape.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "meshcut/Cutter.h"
#include "support/MeshChecks.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <map>

namespace Keldor::MeshCutter {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds up the signed volumes of the tetrahedra between the origin and each triangle: (1,0,0),
// (0,1,0), (0,0,1) gives 1/6. For a closed mesh with consistent winding the parts outside it
// cancel, wherever the origin lies. An open mesh gives no meaningful volume.
double volumeOf(const Mesh& mesh) {
    double volume = 0;
    ForEachTriangle(mesh, [&](Vector3 a, Vector3 b, Vector3 c) { volume += Dot(a, Cross(b, c)) / 6.0; });
    return volume;
}

// Spans -1 to 1 on each axis, which the expected bounds further down rely on.
Mesh cube() {
    return Shapes::Extrude({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 2).ToMeshData();
}

// Convexity matters: a point blended from the vertices then lies inside, so a plane through it
// leaves something on both sides and Cut has a result to give.
std::vector<Mesh> convexSolids() {
    return {cube(), Shapes::Sphere(1, 16).ToMeshData(), Shapes::Geosphere(0.2f).Faceted().ToMeshData(),
            Shapes::Cylinder(0.15f, 0.5f).ToMeshData(), Shapes::Cone(0.5f, 1).ToMeshData()};
}

// The length is not normalised, so cuts are also tried with normals that are not unit vectors.
Vector3 randomVector() {
    return {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
}

/// Through the inside of a convex mesh.
CutterPlane randomPlaneThrough(const Mesh& mesh) {
    Vector3 sum;
    for (const Vector3& position : mesh.positions)
        sum += position;
    const Vector3 corner = mesh.positions[Random::Integer(0, static_cast<int>(mesh.positions.size()))];
    // The point lies 0.3 of the way from the mean of the vertices to one of them. For the cube and
    // its corner (1,1,1) that is (0.3, 0.3, 0.3).
    return {Lerp(sum / mesh.positions.size(), corner, 0.3f), randomVector()};
}

// Takes three positions per triangle and shares no vertices between them. UVs, colors and bone
// weights stay empty, which Cut accepts, whereas a partly filled list makes it throw.
Mesh triangles(std::vector<Vector3> positions) {
    Mesh mesh{.positions = std::move(positions), .submeshes = {{}}};
    for (std::uint32_t i = 0; i < mesh.positions.size(); ++i)
        mesh.submeshes[0].push_back(i);
    mesh.RecalculateNormals();
    return mesh;
}

const CutterPlane Level({0, 0.5f, 0}, Vector3::Up);

using MeshCutTest = RuntimeTest;

TEST_F(MeshCutTest, ThePiecesOfAConvexSolidAreClosedAndAddUpToIt) {
    for (const Mesh& solid : convexSolids()) {
        for (int i = 0; i < 20; ++i) {
            const CutterPlane plane = randomPlaneThrough(solid);
            const auto [left, right] = MeshCut::Cut(solid, plane).value();
            EXPECT_NEAR((volumeOf(left) + volumeOf(right)) / volumeOf(solid), 1, 1e-4);
            EXPECT_EQ(OpenLengthOf(left) + OpenLengthOf(right), 0) << solid.TriangleCount();
            // The left piece must lie on the normal's side. The small negative limit leaves room
            // for rounding in the points on the plane itself.
            for (const Vector3& position : left.positions)
                ASSERT_GT(Dot(position - plane.Position(), plane.Normal()), -1e-5f);
        }
    }
}

TEST_F(MeshCutTest, APieceCanBeCutAgainTenTimesOver) {
    // Taken by value, because the mesh is replaced by one of its pieces after each cut.
    for (Mesh mesh : convexSolids()) {
        for (int i = 0; i < 10; ++i) {
            const auto [left, right] = MeshCut::Cut(mesh, randomPlaneThrough(mesh)).value();
            EXPECT_NEAR((volumeOf(left) + volumeOf(right)) / volumeOf(mesh), 1, 1e-3) << i;
            // Slivers too thin to have a front pile up, and may be wound either way.
            EXPECT_LT(OpenLengthOf(left, Winding::Ignored) + OpenLengthOf(right, Winding::Ignored), 1e-4f) << i;
            // Going on with the larger piece keeps the volume from shrinking so fast that the
            // ratio above would drown in rounding.
            mesh = volumeOf(left) > volumeOf(right) ? left : right;
        }
    }
}

TEST_F(MeshCutTest, APlaneThroughVerticesEndsWithFiniteNumbers) {
    const Mesh ball = Shapes::Sphere(1).ToMeshData();
    // Turns the plane about the ball's vertical axis in 24 steps. Wrapping the result in
    // std::array copies the pieces out of the temporary optional, which would otherwise be gone
    // before the loop reads them.
    for (int yaw = 0; yaw < 360; yaw += 15)
        for (const Mesh& piece : std::array(MeshCut::Cut(ball, {{}, {Cos(yaw), 0, Sin(yaw)}}).value()))
            for (std::size_t i = 0; i < piece.positions.size(); ++i)
                ASSERT_TRUE(IsFinite(piece.positions[i] + piece.normals[i] + Vector3(piece.uvs[i], 0)));

    // The first two corners lie a millionth above and below the plane, so finding the crossing
    // point divides by a height difference of only 0.000002.
    const Mesh speck = triangles({{1, 1e-6f, 0}, {1, -1e-6f, 0}, {2, -1, 0}});
    for (const Vector3& position : Mesh(MeshCut::Cut(speck, {{}, Vector3::Up}).value()[0]).positions)
        EXPECT_TRUE(IsFinite(position));
}

// The plane at y = 0.5 crosses both edges from the top corner a quarter of the way down, as (1 -
// 0.5) / 2 = 0.25. Blended values at the new corners are therefore 0.25 of the way from the top's
// to the lower corner's.
TEST_F(MeshCutTest, ASplitTriangleKeepsItsFacingAndBlendsItsAttributes) {
    Mesh mesh = triangles({{0, 1, 0}, {2, -1, 0}, {-2, -1, 0}});
    mesh.colors = {{1, 0, 0}, {0, 0, 1}, {0, 0, 1}};
    mesh.uvs = {{0, 0}, {1, 1}, {0, 1}};
    mesh.boneWeights = {{{3, 4}, {1, 0}}, {{5, 6}, {0, 1}}, {{5, 6}, {0, 1}}};
    const auto [left, right] = MeshCut::Cut(mesh, Level).value();

    const Vector3 top{0, 1, 0}, first{0.5f, 0.5f, 0}, second{-0.5f, 0.5f, 0};
    // The side with a single corner still gets two triangles. The second, top, top, second, has no
    // area.
    const std::vector<Vector3> expected = {top, first, second, top, top, second};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(IsNear(left.positions[i], expected[i]));
    EXPECT_TRUE(IsNear(right.positions[0], second)) << "This one had to be reversed.";
    EXPECT_NEAR(right.colors[0].b, 0.25f, 1e-5);
    EXPECT_TRUE(IsNear({left.uvs[1], 0}, {0.25f, 0.25f, 0}));
    // Weights are blended but bone indices are not: the new corner keeps the top corner's bones 3
    // and 4 instead of the lower ones' 5 and 6. The unused slots are 0.
    EXPECT_THAT(right.boneWeights[0].bones, ElementsAre(3, 4, 0, 0));
    EXPECT_NEAR(right.boneWeights[0].weights[1], 0.25f, 1e-5);
}

TEST_F(MeshCutTest, CapsAreWhiteFansInASubmeshOfTheirOwn) {
    const Shape shell = Shapes::Geosphere(1).Paint(Color::Black);
    const Mesh shells = (shell + shell.Move({5, 0, 0})).ToMeshData();
    // Both shells are crossed by this plane, so the cap submesh has to hold two separate outlines,
    // not one joined across the gap.
    const auto pieces = MeshCut::Cut(shells, {{0, 0.3f, 0}, Vector3::Up}).value();
    for (int side = 0; side < 2; ++side) {
        const Mesh& piece = pieces[side];
        ASSERT_EQ(piece.submeshes.size(), 2u);
        EXPECT_EQ(OpenLengthOf(piece), 0);
        EXPECT_EQ(piece.colors[0], Color::Black);
        for (const std::uint32_t i : piece.submeshes[1]) {
            // The shells reach from x = -1 to 1 and from 4 to 6, so x > 2 tells them apart. The
            // offset is taken from the centre of the shell the point belongs to.
            const Vector3 offset = piece.positions[i] - Vector3(piece.positions[i].x > 2 ? 5 : 0, 0, 0);
            ASSERT_EQ(piece.colors[i], Color::White);
            ASSERT_EQ(piece.normals[i], side == 0 ? Vector3::Down : Vector3::Up);
            // Cap UVs are a flat projection in mesh units about (0.5, 0.5): an offset of x = 0.4
            // and z = 0.2 gives (0.3, 0.9).
            ASSERT_TRUE(IsNear({piece.uvs[i], 0}, {0.5f - offset.z, 0.5f + offset.x, 0}, 0.01f));
        }
    }
}

TEST_F(MeshCutTest, ACapsCentreFollowsTheHeaviestBonesOfItsRim) {
    // Each pair holds the weights given to all vertices and those expected at the centre. In the
    // second row the bones come out by falling weight, and 7 stays ahead of 5 because equal
    // weights keep their order. In the third, a rim without any weight still gives its bone the
    // full weight 1.
    const std::pair<BoneWeight, BoneWeight> cases[] = {
        {{{3}, {1}}, {{3}, {1}}},
        {{{7, 2, 5, 1}, {0.125f, 0.25f, 0.125f, 0.5f}}, {{1, 2, 7, 5}, {0.5f, 0.25f, 0.125f, 0.125f}}},
        {{{3}, {0}}, {{3}, {1}}},
    };
    for (const auto& [rim, expected] : cases) {
        Mesh mesh = cube();
        mesh.boneWeights.assign(mesh.positions.size(), rim);
        const Mesh piece = MeshCut::Cut(mesh, Level).value()[0];
        // The cap's centre is recognised by its UV of exactly (0.5, 0.5). The search starts at the
        // cap's first vertex, and the checked access ends it with an exception if there is no such
        // point.
        std::size_t center = piece.submeshes[1][0];
        while (piece.uvs.at(center) != Vector2(0.5f, 0.5f))
            ++center;
        EXPECT_THAT(piece.boneWeights[center].bones, testing::ElementsAreArray(expected.bones));
        EXPECT_THAT(piece.boneWeights[center].weights, testing::ElementsAreArray(expected.weights));
    }
}

TEST_F(MeshCutTest, ALastRimPointWithoutAPartnerIsSkipped) {
    // The second segment starts where the first does, and the chain only grows at its end.
    const Mesh open = triangles({{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}});
    EXPECT_EQ(MeshCut::Cut(open, Level).value()[0].submeshes[1].size(), 6u);
}

TEST_F(MeshCutTest, OneSidedMeshesGiveNothingAndBrokenOnesThrow) {
    // This plane only touches the top face, so nothing lies above it. A zero normal has no sides
    // at all, and an empty mesh has nothing to divide.
    EXPECT_FALSE(MeshCut::Cut(cube(), {{0, 1, 0}, Vector3::Up}));
    EXPECT_FALSE(MeshCut::Cut(cube(), {{}, Vector3::Zero}));
    EXPECT_FALSE(MeshCut::Cut({}, Level));
    // Each entry breaks one rule of a valid mesh: attribute lists as long as the positions, index
    // counts divisible by three, or indices below the vertex count. The last one stores the index
    // just past the end.
    void (*const faults[])(Mesh&) = {
        [](Mesh& m) { m.normals.clear(); },         [](Mesh& m) { m.uvs.resize(1); },
        [](Mesh& m) { m.colors.pop_back(); },       [](Mesh& m) { m.boneWeights.resize(1); },
        [](Mesh& m) { m.submeshes[0].pop_back(); }, [](Mesh& m) { m.submeshes[0][4] = m.positions.size(); }};
    for (const auto spoil : faults) {
        Mesh mesh = cube();
        spoil(mesh);
        EXPECT_THROW(MeshCut::Cut(mesh, Level), std::out_of_range);
    }
}

class CutterTest : public RuntimeTest {
protected:
    // The target names no mesh of its own, so the one on the log's renderer is cut. The black
    // material is meant for the caps.
    CutterTarget& makeLog(const Placement& placement = {}) {
        SceneObject& log = SceneObject::Create("Log", placement);
        log.AddComponent<MeshRenderer>({.mesh = Share(cube())});
        return log.AddComponent<CutterTarget>({.cutMaterial = Material{.color = Color::Black}});
    }

    Cutter& makeCutter(Cutter::Definition definition = {}) {
        auto& cutter = SceneObject::Create("Axe").AddComponent<Cutter>(std::move(definition));
        cutter.OnCutted.Subscribe(cutter, [this] { reports.push_back("cutter"); });
        // The failure event passes the object that could not be cut, and its name goes into the
        // report so that several failures can be told apart.
        cutter.OnFailed.Subscribe(cutter, [this](Ref<SceneObject> log) { reports.push_back("failed " + log->Name()); });
        return cutter;
    }

    CutterCallback callback() {
        return [this](bool success, const Pieces& result, const CutterPlane&, const std::any&) {
            reports.push_back(success ? "success" : "failure");
            // Stored on failure as well, so a failed cut overwrites the pieces of an earlier one.
            pieces = result;
        };
    }

    const MeshRenderer& rendererOf(int piece) { return *pieces.at(piece)->GetComponent<MeshRenderer>(); }

    std::vector<std::string> reports;
    Pieces pieces;
};

TEST_F(CutterTest, PiecesTakeTheTargetsPlaceInALaterFrame) {
    // The turn by 90 degrees lays the doubled height along world x, from 3 to 7, and the tripled
    // width along world y, from -3 to 3. The world plane y = 1 then gives piece 0 a lowest corner
    // of (3, 1, -1) and piece 1 a highest corner of (7, 1, 1).
    const Ref<CutterTarget> log = makeLog({.position = {5, 0, 0}, .rotation = {0, 0, 90}, .scale = {3, 2, 1}});
    CutterTargetExtensions::OnCuttedAsObservable(*log).Subscribe(*log, [this] { reports.push_back("target"); });
    makeCutter().Cut(log, {0, 1, 0}, Vector3::Up, callback());
    // Cut only starts the work, and nothing may be reported before the next frame.
    EXPECT_TRUE(reports.empty());
    Step();

    ASSERT_THAT(reports, ElementsAre("target", "cutter", "success"));
    EXPECT_EQ(pieces[1]->Name(), "Split Object 1");
    EXPECT_EQ(pieces[1]->Parent()->Name(), "[Cutterd]Log1");
    EXPECT_TRUE(IsNear(rendererOf(0).WorldBounds().min, {3, 1, -1}));
    EXPECT_TRUE(IsNear(rendererOf(1).WorldBounds().max, {7, 1, 1}));
    EXPECT_EQ(rendererOf(0).Materials().at(1).color, Color::Black);
    // The target is first hidden by a zero scale and is destroyed about a second later. The pieces
    // must outlive it.
    EXPECT_EQ(log->GetTransform().LocalScale(), Vector3::Zero);
    StepSeconds(1.05f);
    EXPECT_FALSE(log);
    EXPECT_TRUE(pieces[0]);
}

TEST_F(CutterTest, ASlantedCutOfAStretchedChildMeshFollowsThePlane) {
    SceneObject& fruit = SceneObject::Create("Fruit", {.position = {1, 2, 3}, .scale = Vector3::All(2)});
    Mesh mesh = cube();
    // Cut itself throws on a mesh without normals, so the component has to supply them before
    // cutting.
    mesh.normals.clear();
    // The empty second submesh keeps its slot, which moves the caps to submesh 2 and their
    // material to slot 2.
    mesh.submeshes.emplace_back();
    const auto& flesh = AddModel(fruit, "Flesh", Share(mesh), {.rotation = {0, 30, 0}, .scale = {1, 3, 1}});
    auto& target = fruit.AddComponent<CutterTarget>({.mesh = flesh.GetTransform()});
    target.SetMesh(nullptr);
    Cutter& cutter = makeCutter({.cutDefaultMaterial = {.color = Color::Black}});
    const Vector3 normal{1, 1, 0};
    CutterExtensions::CutAsync(cutter, target, {1, 2, 3}, normal).Subscribe(cutter, [this](Pieces p) { pieces = p; });
    Step();

    // The mesh is turned and unevenly stretched, so the plane has to be carried into its space
    // correctly. Transformed back to world space, each cap point must satisfy x + y = 3, the value
    // at the plane's point (1, 2, 3).
    const Mesh& piece = *rendererOf(0).GetMesh();
    for (const std::uint32_t i : piece.submeshes.at(2))
        ASSERT_NEAR(Dot(pieces[0]->GetTransform().TransformPoint(piece.positions[i]), normal), 3, 1e-3);
    EXPECT_EQ(rendererOf(0).Materials().at(1).color, Color::White);
    // The target names no cut material here, so the cutter's default one is used for the caps.
    EXPECT_EQ(rendererOf(0).Materials().at(2).color, Color::Black);
}

TEST_F(CutterTest, AMissOrAMissingMeshIsReportedAndLeavesTheTargetAlone) {
    CutterTarget& log = makeLog();
    // The log reaches up to y = 1, so a plane at y = 5 misses it. That is reported as a failure
    // but logged as a plain line, not as an error.
    makeCutter().Cut(log, {0, 5, 0}, Vector3::Up, callback());
    Step();
    EXPECT_THAT(LogLines(), ElementsAre(HasSubstr("No need cutting, because all verticies are in one side.")));
    // This plane and the next pass through the object's middle, so neither failure is a miss. The
    // log has a plain MeshRenderer and cannot keep animating, and the other target has no mesh.
    makeCutter({.needAnimation = true}).Cut(log, {}, Vector3::Up);
    makeCutter().Cut(SceneObject::Create("Air").AddComponent<CutterTarget>(), {}, Vector3::Up);
    Step();

    // For the first cut the callback comes before the event. The other two were given no callback,
    // so they leave only the event's report.
    EXPECT_THAT(reports, ElementsAre("failure", "failed Log", "failed Log", "failed Air"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error occuered in cutting. "), HasSubstr("no mesh")));
    EXPECT_EQ(log.GetTransform().LocalScale(), Vector3::One);
}

TEST_F(CutterTest, ACutWhoseTargetOrCutterHasGoneLeavesNothing) {
    struct Axeman : Component {
        void OnLateUpdate() override {
            // The action is swapped for an empty one before it runs, so it happens once. Later
            // frames must not repeat it, as it refers to locals of a loop pass that may have
            // ended.
            std::exchange(swing, [] {})();
        }
        std::function<void()> swing;
    };
    for (const bool isTargetDoomed : {true, false}) {
        CutterTarget& log = makeLog();
        Cutter& cutter = makeCutter();
        Task<> cut;
        SceneObject::Create("Axeman").AddComponent<Axeman>().swing = [&] {
            cut = cutter.CutAsyncTask(log, {}, Vector3::Up, callback());
            // The cut was begun a moment earlier in the same late update, so the object vanishes
            // while the cut is still waiting for its next frame.
            Destroy(isTargetDoomed ? log.GetObject() : cutter.GetObject());
        };
        const std::size_t objects = AllObjects().size();
        Step(3);
        EXPECT_TRUE(cut.IsDone());
        // Counted after the axeman was created, the difference of one is the destroyed object. Any
        // piece left over would raise the total.
        EXPECT_EQ(AllObjects().size(), objects - 1);
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(CutterTest, ASkinnedCutKeepsAnimatingOrFreezesInItsPose) {
    for (const bool needAnimation : {true, false}) {
        SceneObject& fish = SceneObject::Create("Fish", {.position = {0, 0, 4}, .scale = Vector3::All(2)});
        SceneObject& spine = fish.AddChild("Rig", {.position = {1, 0, 0}}).AddChild("Spine");
        SceneObject& tail = spine.AddChild("Tail");
        Mesh mesh = cube();
        // Every vertex follows bone 1, the tail, so the whole mesh moves with the animated object.
        mesh.boneWeights.assign(mesh.positions.size(), {{1}, {1}});
        mesh.bindPoses.resize(2);
        const auto& skin = fish.AddChild("Skin").AddComponent<SkinnedMeshRenderer>(
            {.mesh = Share(mesh),
             .bones = {spine.GetTransform(), tail.GetTransform()},
             .rootBone = spine.GetTransform()});
        // The tail rises 1 unit a second, which the fish's scale doubles to 2 in the world. After
        // one second the cube spans y = 0 to 4 and the plane at 2.5 leaves a top piece from 2.5 to
        // 4. Two seconds later an animated piece is 4 higher, from 6.5 to 8, while a frozen one
        // has not moved.
        const ClipPtr rise = MakeClip({.tracks = {Track::Offset("Tail", {{0, {}}, {4, {0, 4, 0}, Ease::Linear}})}});
        fish.AddComponent<Animator>({.controller = MakeController({.states = {{"Rise", rise}}})});
        auto& target = fish.AddComponent<CutterTarget>({.mesh = skin.GetTransform()});
        StepSeconds(1);
        makeCutter({.needAnimation = needAnimation}).Cut(target, {0, 2.5f, 0}, Vector3::Up, callback());
        StepSeconds(2);

        Bounds top = rendererOf(0).WorldBounds();
        if (needAnimation) {
            // BakeMesh has already applied the scale, so only position and rotation are added.
            const Transform& piece = pieces[0]->GetTransform();
            top = pieces[0]->GetComponent<SkinnedMeshRenderer>()->BakeMesh().ComputeBounds().Transformed(
                Matrix4::Compose(piece.Position(), piece.Rotation()));
        }
        const float risen = needAnimation ? 4 : 0;
        EXPECT_TRUE(IsNear(top.min, {0, 2.5f + risen, 2}, 0.05f));
        EXPECT_TRUE(IsNear(top.max, {4, 4 + risen, 6}, 0.05f));
    }
}

} // namespace
} // namespace Keldor::MeshCutter
