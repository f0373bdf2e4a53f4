/*
 * Checks ship meshes by where a foot would land on them and by whether equal requests share one
 * mesh. The first test drops a probe along the rail of each fleet's grand and plain ship and
 * compares the height with the deck's. The second lets a worker and the test's own thread ask for
 * the same meshes at once, then compares mesh pointers to see what was reused.
 */
#include "content/levels/pirateship/Ships.h"

#include "support/RuntimeTest.h"

#include <optional>
#include <thread>

namespace Keldor::Levels::PirateShips {
namespace {

class ShipsTest : public RuntimeTest {
protected:
    /// The height of the highest face under (x, z) that is no higher than `ceiling`, as a foot coming down would find.
    static std::optional<float> GroundUnder(const Mesh& mesh, float x, float z, float ceiling) {
        std::optional<float> ground;
        for (const auto& submesh : mesh.submeshes)
            for (std::size_t i = 0; i + 2 < submesh.size(); i += 3) {
                // These are the mesh's own coordinates with no transform applied, so x, z and the
                // ceiling are relative to the ship.
                const Vector3 a = mesh.positions[submesh[i]], b = mesh.positions[submesh[i + 1]],
                              c = mesh.positions[submesh[i + 2]];
                // Barycentric weights of (x, z) in the triangle seen from above.
                const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
                // An upright face has no area from above, and the division below would blow up.
                if (Abs(area) < 1e-6f)
                    continue;
                // The area keeps its sign and cancels in the quotient, so faces wound either way
                // are found.
                const float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / area;
                const float v = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / area;
                if (u < 0 || v < 0 || u + v > 1)
                    continue;
                const float y = a.y + u * (b.y - a.y) + v * (c.y - a.y);
                // Several faces may lie under one point; the highest below the ceiling wins,
                // whatever order they come in.
                if (y <= ceiling && (!ground || y > *ground))
                    ground = y;
            }
        return ground;
    }

    SceneObject& _stage = SceneObject::Create("Stage");
};

TEST_F(ShipsTest, TheCrewsPlacesAtTheRailAreOnTheDeckOfEveryShip) {
    // Where the invaders stand to cheer: just inside the rail, along the middle of the ship.
    constexpr float Rail = -0.45f, Reach = 2.2f, Step = 0.55f, Knee = 0.5f, Tolerance = 0.005f;
    for (const Fleet fleet : {Fleet::Pirate, Fleet::Riche, Fleet::Ghost})
        for (const bool isGrand : {true, false}) {
            const MeshPtr mesh = AddShip(_stage, "Ship", fleet, isGrand).GetComponent<MeshRenderer>()->GetMesh();
            for (float z = -Reach; z <= Reach; z += Step) {
                // The ceiling is half a unit above the deck, which leaves out what hangs higher.
                // Something lower that stands on the deck is found in its place and fails the
                // height check.
                const std::optional<float> ground = GroundUnder(*mesh, Rail, z, DeckHeight + Knee);
                // Has to stop the test, since the next line dereferences the result.
                ASSERT_TRUE(ground) << int(fleet) << isGrand << " at " << z;
                EXPECT_NEAR(*ground, DeckHeight, Tolerance) << int(fleet) << isGrand << " at " << z;
            }
        }
}

TEST_F(ShipsTest, AFleetPreparedOnAWorkerWhileTheShipsAreAddedIsBuiltOnce) {
    // Asks for the same fleet and the same cutlass colours as the main thread does below, so both
    // may want a mesh before either has finished it.
    std::thread worker([] {
        PrepareFleet(Fleet::Ghost);
        CutlassMesh(Palette::Lime, Palette::Bone);
    });
    const MeshPtr cutlass = CutlassMesh(Palette::Lime, Palette::Bone);
    const MeshPtr grand = AddShip(_stage, "Grand", Fleet::Ghost, true).GetComponent<MeshRenderer>()->GetMesh();
    const MeshPtr plain = AddShip(_stage, "Plain", Fleet::Ghost, false).GetComponent<MeshRenderer>()->GetMesh();
    // Joined before the comparisons, so that a late build by the worker would show in them.
    worker.join();
    EXPECT_NE(grand, plain);
    // Equal pointers mean that the mesh was reused; the last check makes sure that other colours
    // are not given the same one.
    EXPECT_EQ(AddShip(_stage, "Again", Fleet::Ghost, true).GetComponent<MeshRenderer>()->GetMesh(), grand);
    EXPECT_EQ(CutlassMesh(Palette::Lime, Palette::Bone), cutlass);
    EXPECT_NE(CutlassMesh(Palette::Steel, Palette::Bone), cutlass);
}

} // namespace
} // namespace Keldor::Levels::PirateShips
