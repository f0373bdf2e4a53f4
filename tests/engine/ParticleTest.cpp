/*
 * Runs particle systems for a counted number of steps, then checks how many particles live and
 * where their quads are drawn. Drawing goes into a Sketch, so positions are read from its vertices
 * and no picture is needed. The cases cover a system with a child, the two simulation spaces, and
 * a system under an overlay.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/camera/Camera.h"
#include "engine/scene/ActiveList.h"
#include "support/RuntimeTest.h"

namespace Keldor {
namespace {

using ParticleTest = RuntimeTest;
using Space = ParticleSystem::Space;

// Vertices 0 and 2 are opposite corners, so their midpoint is the particle's position whatever its
// size or turn. If nothing was drawn, at() throws and the test fails.
Vector3 middleOfFirstQuad(const Sketch& sketch) {
    const auto& vertices = sketch.batches.at(0).vertices;
    return (vertices.at(0).position + vertices.at(2).position) / 2;
}

TEST_F(ParticleTest, PlayAndStopTakeInChildrenAndParticlesOutliveTheStop) {
    SceneObject& root = SceneObject::Create("Effect");
    auto& burst = root.AddComponent<ParticleSystem>({.layers = {{.bursts = {{0, 5}}, .lifetime = 0.25f}}});
    auto& stream =
        root.AddChild("Stream").AddComponent<ParticleSystem>({.layers = {{.rate = 30}}, .duration = Infinity});
    burst.Play();
    Step();
    // Playing again starts a second burst without clearing the first: 5 + 5 = 10.
    burst.Play();
    Step();
    EXPECT_EQ(burst.ParticleCount(), 10);
    Step(120);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_NEAR(stream.ParticleCount(), 30, 1);
    // The burst's own particles are long gone, so from here IsAlive answers for the child. The
    // stream's last particles are still there after 30 steps and gone after 61, just over a
    // second.
    burst.Stop();
    Step(30);
    EXPECT_FALSE(stream.IsEmitting());
    EXPECT_TRUE(burst.IsAlive());
    Step(31);
    EXPECT_FALSE(burst.IsAlive());
}

TEST_F(ParticleTest, FlightScalesWithTheObjectAndOnlyLocalParticlesFollowIt) {
    const Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>({});
    for (const Space space : {Space::World, Space::Local}) {
        SceneObject& object = SceneObject::Create("Effect");
        object.GetTransform().SetLocalScale(Vector3::All(2));
        const auto& system = object.AddComponent<ParticleSystem>(
            {.layers = {{.bursts = {{0, 1}}, .lifetime = 2, .speed = 3, .gravity = 2}},
             .space = space,
             .playsOnEnable = true});
        // After a second of flight the height is 3 * 1 - 2 * 1 / 2 = 2, which the object's scale
        // doubles to 4.
        Step(61);
        // The object moves with no step after it, so the local particle has to pick up the new
        // place at drawing.
        object.GetTransform().SetPosition({7, 0, 0});
        Sketch sketch;
        system.Draw(sketch, camera);
        EXPECT_TRUE(IsNear(middleOfFirstQuad(sketch), {space == Space::Local ? 7.0f : 0, 4, 0}));
    }
}

TEST_F(ParticleTest, OnTheOverlayItIsDrawnInPixelsAndNotInTheScene) {
    // The overlay's own offset must not count: the cannon is at x = 350 in the world, but is drawn
    // at 300, its place within the overlay.
    SceneObject& screen = SceneObject::Create("Screen", {.position = {50, 0, 0}});
    const auto& overlay = screen.AddComponent<OverlayParticles>({});
    screen.AddChild("Cannon", {.position = {300, 400, 0}})
        .AddComponent<ParticleSystem>({.layers = {{.bursts = {{0, 1}}}}})
        .Play();
    Step();
    Sketch sketch;
    overlay.Draw(sketch);
    EXPECT_TRUE(IsNear(middleOfFirstQuad(sketch), {300, 400, 0}));
    // Had it also registered as a scene sketcher, it would be drawn a second time in the world.
    EXPECT_TRUE(ActiveList<SceneSketcher>::All().empty());
}

} // namespace
} // namespace Keldor
