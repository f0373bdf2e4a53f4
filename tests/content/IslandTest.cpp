/*
 * Builds the island and checks it from outside: by raycasts against the terrain collider, by
 * scanning the vertices of lit meshes, and by the View that a camera would draw. The fixture takes
 * a new view at each call, so a test changes the environment or the camera first and then reads
 * the models, atmosphere and sun that result. The last test uses the bare runtime fixture, so that
 * it can time the building itself.
 */
#include "content/island/Island.h"

#include "content/Palette.h"
#include "content/island/Skies.h"
#include "content/island/Terrain.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/View.h"
#include "support/RuntimeTest.h"

#include <ctime>

namespace Keldor {
namespace {

using Environment::Period;
using Environment::Weather;

class IslandTest : public RuntimeTest {
protected:
    View view() const { return View::Of(camera, 1024); }
    // Joins the names of all enabled lights, so a comparison with a single name also fails when
    // two burn at once.
    std::string sunName() const {
        std::string names;
        for (const Light* light : FindAll<Light>())
            names += light->IsEnabled() ? light->GetObject().Name() : "";
        return names;
    }
    // Returns every model whose first material has sky shading, so a sky left over from an earlier
    // setting would show up as a second entry.
    std::vector<MeshPtr> skies() const {
        std::vector<MeshPtr> meshes;
        for (const View::Model& model : view().models)
            if (model.MaterialOf(0).shading == Shading::Sky)
                meshes.push_back(model.mesh);
        return meshes;
    }

    Day::DayEnvironment& environment = Instantiate(BuildIsland);
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>({});
};

/// Points all over a site's cleared ground.
std::vector<Vector3> pointsOn(const Site& site) {
    // Sweeps a disc along the site's length in steps of 1, with 12 directions and three rings on
    // each disc. A site of length 0 gives 36 points.
    std::vector<Vector3> points;
    for (float along = 0; along <= site.length; along += 1)
        for (float angle = 0; angle < 360; angle += 30)
            for (const float reach : {0.3f, 0.65f, 1.0f})
                points.push_back(
                    site.At(Vector3{Sin(angle), 0, Cos(angle)} * (site.radius * reach) + Vector3{0, 0, along}));
    return points;
}

TEST_F(IslandTest, EverySiteIsLevelAndItsColliderLiesWhereTheGroundIsSaidToBe) {
    for (const Site* site : Sites::All) {
        SCOPED_TRACE(site->name);
        float unevenness = 0;
        for (const Vector3 point : pointsOn(*site)) {
            // The floor of a site lies its depth below its position. The worst deviation is kept,
            // so that one check after the loop covers all points.
            unevenness = Max(unevenness, Abs(GroundHeight(point) - (site->position.y - site->depth)));
            // Starts 5 above the point and asks for the terrain layer only, so that things
            // standing on the site can't be hit instead.
            const auto hit = Physics::Raycast({point + Vector3::Up * 5, Vector3::Down}, Infinity, Layer::Terrain);
            ASSERT_TRUE(hit);
            ASSERT_TRUE(IsNear(hit->point, OnGround(point), 0.005f));
            ASSERT_EQ(hit->collider->Tag(), "Terrain");
        }
        // Water may be ten times as uneven as other footing.
        EXPECT_LT(unevenness, site->footing == Footing::Water ? 0.3f : 0.03f);
    }
}

TEST_F(IslandTest, NothingTallStandsOnASiteOrBeforeItsCameras) {
    constexpr float AnkleHeight = 0.4f, HeadRoom = 2.2f, ApproachHalfWidth = 1;
    std::vector<Vector3> obstacles;
    // A vertex is an obstacle when it belongs to a lit mesh and lies between 0.4 and 2.2 above the
    // plain. Positions are taken as the mesh stores them, without the object's transform, so they
    // must already be in world coordinates.
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>())
        for (const Vector3 point : renderer->GetMesh()->positions)
            if (point.y > Sites::PlainHeight + AnkleHeight && point.y < Sites::PlainHeight + HeadRoom &&
                renderer->Materials().front().shading == Shading::Lit)
                obstacles.push_back(point.Flat());
    // Without obstacles the loop below would pass and prove nothing.
    ASSERT_FALSE(obstacles.empty());
    for (const Site* site : Sites::All) {
        float intrusion = -Infinity;
        // Both terms are turned so that a positive value is the depth of an intrusion. A point 0.3
        // inside the site gives 0.3; one that is 0.8 from the sight line gives 1 - 0.8 = 0.2, and
        // either would fail.
        for (const Vector3 point : obstacles)
            intrusion = Max(intrusion, Max(-Terrain::DistanceTo(*site, point.XZ()),
                                           ApproachHalfWidth - Terrain::DistanceToSightLine(*site, point.XZ())));
        EXPECT_LT(intrusion, 0.1f) << site->name;
    }
}

TEST_F(IslandTest, TheViewFromEverySiteKeepsToTheBudgetWhicheverWayItLooks) {
    int mostTriangles = 0, mostDraws = 0;
    for (const Site* site : Sites::All)
        for (float yaw = 0; yaw < 360; yaw += 30) {
            const Quaternion rotation = Quaternion::Euler(20, yaw, 0);
            // Steps back 7 along the view direction from a point 1 above the site, so the site
            // stays in the middle of the picture at every yaw.
            camera.GetTransform().SetPose(site->At({0, 1, 0}) + rotation * Vector3::Back * 7, rotation);
            int triangles = 0, draws = 0;
            for (const View::Model& model : view().models) {
                // Models that are not seen stay in the list but count for nothing.
                triangles += model.isSeen ? model.mesh->TriangleCount() : 0;
                draws += model.isSeen;
            }
            EXPECT_TRUE(triangles <= 30000 && draws <= 60)
                << site->name << " at yaw " << yaw << ": " << triangles << " triangles in " << draws << " draws";
            mostTriangles = Max(mostTriangles, triangles);
            mostDraws = Max(mostDraws, draws);
        }
    RecordProperty("triangles", mostTriangles);
    RecordProperty("draws", mostDraws);
}

TEST_F(IslandTest, WeatherAndPeriodChooseTheSkyFogLightAndRain) {
    // Taken before any Play, as the density that all periods but the evening must keep.
    const float clearDensity = view().atmosphere.fogDensity;
    const struct {
        Weather weather;
        Period period;
        MeshPtr sky;
        Color fog;
        const char* light;
    } cases[] = {
        {Weather::Rainy, Period::Noon, Skies::Rainy(), Palette::RainHorizon, "NoonLight"},
        {Weather::Sunny, Period::Evening, Skies::Evening(), Palette::EveningHorizon, "NoonLight"},
        {Weather::Rainy, Period::Night, Skies::Night(), Palette::NightHorizon, "NightLight"},
        {Weather::Sunny, Period::Noon, Skies::Noon(), Palette::NoonHorizon, "NoonLight"},
    };
    // The cases run on one island, so each must also undo what the one before it set; the last has
    // to stop the rain again. In the third, night takes precedence over rain for the sky and fog,
    // though it still rains.
    for (const auto& [weather, period, sky, fog, light] : cases) {
        environment.Play(weather, period, 0, camera);
        EXPECT_EQ(skies(), std::vector{sky});
        EXPECT_EQ(view().atmosphere.fogColor, fog);
        EXPECT_EQ(view().atmosphere.fogDensity != clearDensity, period == Period::Evening);
        EXPECT_EQ(sunName(), light);
        EXPECT_EQ(FindLast<ParticleSystem>()->IsEmitting(), weather == Weather::Rainy);
    }
}

TEST_F(IslandTest, RainFollowsTheLatestCameraAndSetLightLeavesTheSky) {
    const Vector3 toSun = view().toSun;
    environment.Play(Weather::Rainy, Period::Night, 90, camera);
    Camera& other = SceneObject::Create("Other", {.rotation = {0, 90, 0}}).AddComponent<Camera>({});
    environment.ChangeCamera(other);
    other.GetTransform().SetPosition({20, 3, 0});
    Step();
    // Turned by 90 degrees, the camera looks along x, so rain that keeps 8 in front of it moves
    // from 20 to 28 and stays at the camera's height.
    EXPECT_TRUE(IsNear(FindLast<ParticleSystem>()->GetTransform().Position(), {28, 3, 0}));

    // Only the light changes: sky and period remain those of the night. The 90 degrees given to
    // Play still apply, which is why the sun's first direction is expected turned by that much.
    environment.SetLight(Period::Noon);
    EXPECT_EQ(sunName(), "NoonLight");
    EXPECT_TRUE(IsNear(view().toSun, Quaternion::Euler(0, 90, 0) * toSun));
    EXPECT_EQ(skies(), std::vector{Skies::Night()});
    EXPECT_EQ(environment.GetPeriod(), Period::Night);
}

/// The meshes are made once in a process, so this measures the first build only when it runs alone, as under CTest.
TEST_F(RuntimeTest, TheIslandIsBuiltInHalfASecond) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizers' pace says nothing";
#endif
    // Processor time, which other programs on the machine disturb less than they would the time of
    // day.
    const std::clock_t start = std::clock();
    Instantiate(BuildIsland);
    Step();
    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 0.5);
}

} // namespace
} // namespace Keldor
