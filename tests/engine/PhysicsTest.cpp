/*
 * Drives the physics through small scenes: the helpers build named colliders and bodies, the tests
 * move or push them, and a number of steps later they compare positions, velocities and events. A
 * Witness attached to an object turns its callbacks into lines of text, so that the order of
 * events can be compared as a list. Queries such as Raycast answer at once from where things
 * stand, while contacts and triggers are reported as steps run. The expected numbers rest on a
 * step of 1/60 second.
 */
#include "engine/physics/Physics.h"

#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace Keldor {
namespace {

using namespace ColliderShape;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down what touches its object.
struct Witness : Component {
    // The line is written before onEnter runs, so a callback that throws or switches things off
    // still leaves its record, and can count itself in lines.
    void OnTriggerEnter(Collider& other) override {
        lines.push_back("enter " + other.Name());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        lines.push_back("hit " + collision.collider.Name());
        normal = collision.normal;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { lines.push_back("part " + collision.collider.Name()); }

    Lines lines;
    // Counts the steps of continued touch, for triggers and collisions together. The step that
    // enters is not among them.
    int stays = 0;
    // The normal of the latest collision to begin. Stays do not update it.
    Vector3 normal;
    std::function<void(Collider&)> onEnter;
};

// The default box is a metre wide and centred on the position. The scene owns the object, so the
// reference is good only until that is destroyed.
Collider& solid(std::string name, Vector3 position, Any shape = Box{}) {
    return SceneObject::Create(std::move(name), {.position = position}).AddComponent<Collider>({.shape = shape});
}

Collider& trigger(std::string name, Vector3 position, Any shape = Box{}) {
    Collider& collider = solid(std::move(name), position, std::move(shape));
    collider.SetTrigger(true);
    return collider;
}

/// Forty metres square, through the origin, rising along x.
Collider& ground(float slope = 0) {
    // 41 points a metre apart span 40 metres, which puts point 20 of each row at x = 0.
    constexpr int Points = 41;
    std::vector<float> heights;
    // The remainder is the column, so height depends on x alone: with a slope of 0.5, column 22 is
    // at x = 2 and height 1.
    for (int i = 0; i < Points * Points; ++i)
        heights.push_back((i % Points - 20) * slope);
    return solid("Ground", {}, Terrain::FromHeights(heights, Points, 1, {-20, 0, -20}));
}

Witness& watch(const Component& component) {
    return component.GetObject().AddComponent<Witness>();
}

RigidBody& addBody(const Component& component, RigidBody::Definition definition = {}) {
    return component.GetObject().AddComponent<RigidBody>(std::move(definition));
}

Convex cubeHull() {
    Mesh mesh;
    // The three bits of i choose the corner: 5 is binary 101, which gives (1, 0, 1) and, once
    // centred, (0.5, -0.5, 0.5). The mesh has no triangles, as the hull is made from the points.
    for (int i = 0; i < 8; ++i)
        mesh.positions.push_back(Vector3(i & 1, i >> 1 & 1, i >> 2) - Vector3::All(0.5f));
    return {Share(std::move(mesh))};
}

Lines namesOf(const std::vector<RayHit>& hits) {
    Lines names;
    for (const RayHit& hit : hits)
        names.push_back(hit.collider->Name());
    return names;
}

using PhysicsTest = RuntimeTest;

TEST_F(PhysicsTest, RaysMeetEveryShapeAsItStandsNowButNotFromInside) {
    // Each shape reaches half a metre along z, the second capsule because it lies on that axis.
    // The same distances therefore hold for all of them.
    for (const Any& shape : std::vector<Any>{Box{}, Sphere{}, Capsule{}, Capsule{.height = 1, .axis = 2}, cubeHull()}) {
        SCOPED_TRACE(shape.index());
        Collider& collider = solid("Target", {}, shape);
        Step();
        // No step follows the move, so the queries below must use the transform as it is now and
        // not the pose of the last step.
        collider.GetTransform().Place({.position = {3, 0, 100}, .rotation = {0, 0, 30}, .scale = Vector3::All(2)});

        // Doubled in size, the shape reaches one metre out from z = 100, so its near side is at
        // 99.
        const auto hit = Physics::Raycast({{3, 0, 0}, Vector3::Forward});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 99, 0.005);
        EXPECT_TRUE(IsNear(hit->point, {3, 0, 99}, 0.005f));
        EXPECT_TRUE(IsNear(hit->normal, Vector3::Back, 0.02f));
        EXPECT_FALSE(Physics::Raycast({{3, 0, 0}, Vector3::Forward}, 98.9f));
        // A box turned by 30 degrees reaches cos 30 + sin 30 = 1.37 metres sideways, so a ray 1.5
        // metres off passes it.
        EXPECT_FALSE(Physics::Raycast({{4.5f, 0, 0}, Vector3::Forward}));
        EXPECT_FALSE(Physics::Raycast({{3, 0, 99.5f}, Vector3::Forward}));
        EXPECT_FALSE(Physics::Raycast({{3, 0, 100}, Vector3::Forward}));
        // The distance is that of the sphere's centre, which stops its radius short of the
        // surface: 99 - 0.5 = 98.5.
        EXPECT_NEAR(Physics::SphereCast({{3, 0, 0}, Vector3::Forward}, 0.5f).value().distance, 98.5, 0.005);
        // From 98.7 the sphere already reaches to 99.2, and a cast that begins in overlap finds
        // nothing.
        EXPECT_FALSE(Physics::SphereCast({{3, 0, 98.7f}, Vector3::Forward}, 0.5f));

        // Shrunk to nothing, a shape cannot be hit. This also clears the way for the next shape's
        // rays, as the old target stays in the scene.
        collider.GetTransform().SetLocalScale(Vector3::Zero);
        EXPECT_FALSE(Physics::SphereCast({{3, 0, 0}, Vector3::Forward}, 0.5f));
    }
}

TEST_F(PhysicsTest, HitsAreSortedIncludeTriggersAndKeepToTheLayers) {
    solid("Far", {0, 0, 9}).GetObject().SetLayer(Layer::Obstacle);
    trigger("Near", {0, 0, 3});
    // The Ignore layer is left out by default and must be asked for with a mask. Disabled and
    // inactive colliders stay out even when the mask holds all layers.
    trigger("Sight", {0, 0, 5}).GetObject().SetLayer(Layer::Ignore);
    solid("Disabled", {0, 0, 6}).SetEnabled(false);
    solid("Inactive", {0, 0, 7}).GetObject().SetActive(false);

    EXPECT_THAT(namesOf(Physics::RaycastAll({})), ElementsAre("Near", "Far"));
    EXPECT_THAT(namesOf(Physics::RaycastAll({}, 100, LayerMask::All())), ElementsAre("Near", "Sight", "Far"));
    EXPECT_EQ(Physics::Raycast({}, 100, Layer::Obstacle).value().collider->Name(), "Far");
    // A ray without a direction hits nothing, instead of dividing by its zero length.
    EXPECT_FALSE(Physics::Raycast({{}, Vector3::Zero}));
}

TEST_F(PhysicsTest, TerrainIsHitFromAboveOnlyEvenOnItsSeams) {
    Collider& terrain = ground(0.5f);
    // The first point is on a grid corner, the second in the middle of a cell and the third on a
    // line between two rows. Rays there could slip between triangles.
    for (const Vector3 point : {Vector3(2, 1, 3), Vector3(2.5f, 1.25f, 3.5f), Vector3(-7.3f, -3.65f, 0)}) {
        const auto hit = Physics::Raycast({point + Vector3::Up * 5, Vector3::Down});
        ASSERT_TRUE(hit);
        EXPECT_TRUE(IsNear(hit->point, point));
        // The surface is y = 0.5x, whose upward normal is (-0.5, 1, 0) before it is normalised.
        EXPECT_TRUE(IsNear(hit->normal, Vector3(-0.5f, 1, 0).Normalized()));
        EXPECT_FALSE(Physics::Raycast({point + Vector3::Down, Vector3::Up}));
    }
    terrain.GetTransform().Place({.position = {0, 1, 0}, .scale = {2, 4, 2}});
    // World x = 3 is 1.5 on the unscaled terrain, with height 0.75. Scaled by 4 and raised by 1,
    // that is 4.
    EXPECT_TRUE(IsNear(Physics::Raycast({{3, 50, 0}, Vector3::Down}).value().point, {3, 4, 0}));
    // The scale makes the slope 0.5 * 4 / 2 = 1, so the surface is y = x + 1. A sphere of radius 1
    // at height 1 touches it at x = -sqrt(2), having come from -10.
    EXPECT_NEAR(Physics::SphereCast({{-10, 1, 0.3f}, Vector3::Right}, 1).value().distance, 10 - Sqrt(2), 0.005);
}

TEST_F(PhysicsTest, TriggersReportToBothSidesAndToTheBodyAbove) {
    Witness& zone = watch(trigger("Zone", {}));
    RigidBody& body =
        SceneObject::Create("Hoe", {.position = {2, 0, 0}}).AddComponent<RigidBody>({.isKinematic = true});
    Collider& blade = body.GetObject().AddChild("Blade").AddComponent<Collider>({.shape = Sphere{}});
    // The handle overlaps the blade by a tenth of a metre, yet both belong to one body. It stays
    // clear of the zone throughout, so the blade alone is reported there.
    body.GetObject().AddChild("Handle", {.position = {0.9f, 0, 0}}).AddComponent<Collider>({.isTrigger = true});
    Witness &onBody = watch(body), &onBlade = watch(blade);
    Step();
    EXPECT_THAT(onBody.lines, IsEmpty()) << "The parts of one body do not report each other.";

    body.MovePosition({0.9f, 0, 0});
    Step(4);
    body.MovePosition({2, 0, 0});
    Step(2);
    EXPECT_THAT(zone.lines, ElementsAre("enter Blade", "exit Blade"));
    for (const Witness* witness : {&onBody, &onBlade})
        EXPECT_THAT(witness->lines, ElementsAre("enter Zone", "exit Zone"));
    // Of the four steps inside, the first enters and the other three are stays. The step that
    // leaves reports an exit instead.
    EXPECT_EQ(zone.stays, 3);
}

TEST_F(PhysicsTest, WhatIsSwitchedOffOrShrunkAwayLeavesATrigger) {
    Witness& zone = watch(trigger("Zone", {}));
    Collider& guest = solid("Guest", {});
    const std::function<void(bool)> switches[] = {
        [&](bool isOn) { guest.SetEnabled(isOn); }, [&](bool isOn) { guest.GetObject().SetActive(isOn); },
        [&](bool isOn) { guest.GetTransform().SetLocalScale(Vector3::All(isOn)); }};
    Step();
    for (const auto& turn : switches) {
        zone.lines.clear();
        // Off comes first, as the guest starts inside the zone. Each switch ends turned on, which
        // leaves the scene ready for the next one.
        for (const bool isOn : {false, true}) {
            turn(isOn);
            Step();
        }
        EXPECT_THAT(zone.lines, ElementsAre("exit Guest", "enter Guest"));
    }
}

TEST_F(PhysicsTest, AFastTriggerMeetsThinThingsInTheOrderOfItsFlightButATeleportMeetsNone) {
    ground();
    solid("Fish", {0, 0.2f, 0}, Box{.size = {1, 0.01f, 1}});
    Collider& spear = trigger("Spear", {0, 0.5f, 0}, Box{.size = Vector3::All(0.02f)});
    Witness& witness = watch(spear);
    // Clears the record, moves the spear in one go and returns what it met on the way. The
    // transform is set directly, so the path between has to be worked out from the old and new
    // places.
    const auto jumpTo = [&](float height) {
        witness.lines.clear();
        spear.GetTransform().SetPosition({0, height, 0});
        Step(2);
        return witness.lines;
    };
    Step();
    EXPECT_THAT(jumpTo(-0.5f), ElementsAre("enter Fish", "enter Ground", "exit Ground", "exit Fish"));
    // A leap of 10.5 metres counts as a teleport, whereas the single metre before it was swept as
    // a flight.
    EXPECT_THAT(jumpTo(10), IsEmpty());

    jumpTo(0.5f);
    // Switched off at the fish, the spear must not go on to meet the ground, and the fish still
    // gets the exit that pairs with its enter.
    witness.onEnter = [&](Collider&) { spear.SetEnabled(false); };
    EXPECT_THAT(jumpTo(-0.5f), ElementsAre("enter Fish", "exit Fish"));
}

TEST_F(PhysicsTest, FastBodiesDoNotTunnel) {
    ground();
    solid("Wall", {5, 5, 0}, Box{.size = {0.02f, 10, 10}});
    for (const Any& shape : std::vector<Any>{Sphere{.radius = 0.05f}, Box{.size = {0.04f, 0.04f, 0.6f}}}) {
        // Even at 10 metres a second a step covers 17 centimetres, far more than the wall's two.
        // At 40 it covers 67.
        for (const float speed : {10.0f, 23.0f, 40.0f}) {
            RigidBody& body = addBody(solid("Rock", {0, 3, 0}, shape), {.velocity = {speed, 0, 0}});
            // Unhindered, the slowest rock would fly 7 metres in this time, well past the wall at
            // 5.
            StepSeconds(0.7f);
            EXPECT_LT(body.Position().x, 5) << speed;
            body.MovePosition({-5, 2, 0.3f});
            body.SetVelocity({0, -speed, 0});
            StepSeconds(0.5f);
            EXPECT_GT(body.Position().y, 0) << speed;
            Destroy(body.GetObject());
            // The next rock starts in the same place, so this one has to be gone first.
            Step();
        }
    }
}

TEST_F(PhysicsTest, ACompoundBodyLandsRestsAndFallsWhenItsSupportGoes) {
    Collider& floor = ground();
    RigidBody& body = SceneObject::Create("Table", {.position = {0, 2, 0}}).AddComponent<RigidBody>();
    // The foot spans heights 0 to 1 and the top 1 to 2 above the body's origin. The body is thus
    // at height 0 when the foot stands on the ground.
    body.GetObject().AddChild("Top", {.position = {0, 1.5f, 0}}).AddComponent<Collider>({});
    body.GetObject().AddChild("Foot", {.position = {0, 0.5f, 0}}).AddComponent<Collider>({.shape = cubeHull()});
    Witness &onBody = watch(body), &onFloor = watch(floor);
    StepSeconds(5);
    EXPECT_TRUE(IsNear(body.Position(), {}, 0.1f));
    EXPECT_NEAR(body.Position().y, 0, 0.01);
    // The velocity is compared exactly: a resting body must come to a full stop and not keep a
    // slight tremble.
    EXPECT_EQ(body.Velocity(), Vector3::Zero);
    EXPECT_THAT(onFloor.lines, ElementsAre("hit Foot"));
    EXPECT_TRUE(IsNear(onBody.normal, Vector3::Up, 0.05f));
    // Contact goes on being reported while the body rests. Five seconds are 300 steps, of which
    // the fall takes the first few dozen.
    EXPECT_GT(onBody.stays, 240);

    // The body has been at rest for seconds and must start to move again when its floor goes. A
    // second of free fall covers half the gravity.
    floor.SetEnabled(false);
    StepSeconds(1);
    EXPECT_NEAR(body.Position().y, -Physics::Gravity / 2, 0.15);
    EXPECT_THAT(onBody.lines, ElementsAre("hit Ground", "part Ground"));
}

TEST_F(PhysicsTest, ForcesChangeTheVelocityByTheirMode) {
    // The mass is 2 and a step lasts 1/60 second, so a force of 60 gives 60 / 2 / 60 = 0.5.
    // Acceleration leaves out the mass, Impulse the time and VelocityChange both. The explosion
    // fades with the distance to the box's surface, 2.5 of 5 metres: 20 * 0.5 = 10. Its centre
    // counts as 4 metres lower for the direction, (3, 4) / 5, which makes 10 / 2 * (0.6, 0.8) =
    // (3, 4).
    const std::pair<std::function<void(RigidBody&)>, Vector3> cases[] = {
        {[](RigidBody& b) { b.AddForce({60, 0, 0}); }, {0.5f, 0, 0}},
        {[](RigidBody& b) { b.AddForce({60, 0, 0}, ForceMode::Acceleration); }, {1, 0, 0}},
        {[](RigidBody& b) { b.AddForce({6, 0, 0}, ForceMode::Impulse); }, {3, 0, 0}},
        {[](RigidBody& b) { b.AddForce({6, 0, 0}, ForceMode::VelocityChange); }, {6, 0, 0}},
        {[](RigidBody& b) { b.AddExplosionForce(20, {-3, 0, 0}, 5, 4, ForceMode::Impulse); }, {3, 4, 0}},
        {[](RigidBody& b) { b.AddExplosionForce(20, {-9, 0, 0}, 5); }, {}},
        {[](RigidBody& b) { b.Freeze({.x = true}, {}), b.AddForce({2, 2, 0}, ForceMode::Impulse); }, {0, 1, 0}},
        {[](RigidBody& b) { b.SetKinematic(true), b.AddForce({9, 0, 0}), b.SetKinematic(false); }, {}},
    };
    for (const auto& [push, velocity] : cases) {
        RigidBody& body = addBody(solid("Crate", {}), {.usesGravity = false, .mass = 2});
        push(body);
        // More than one step, as a force must act for a single step and then be forgotten. Held
        // for all three, the first would reach 1.5.
        Step(3);
        EXPECT_TRUE(IsNear(body.Velocity(), velocity));
        // Moves this crate out of play, as the next one is made in the same place.
        body.GetObject().SetActive(false);
    }

    RigidBody& trunk = addBody(solid("Trunk", {}), {.usesGravity = false});
    trunk.AddForceAtPosition({0, 0, 0.1f}, {0, 0.5f, 0}, ForceMode::Impulse);
    Step(10);
    EXPECT_GT(trunk.GetTransform().Up().z, 0.04f) << "Its top leans the way it was pushed.";
}

TEST_F(PhysicsTest, AHighAngularDragHoldsABallOnASlope) {
    ground(0.3f);
    // With a drag this high, a step that scaled the spin by 1 - 2000 / 60 would multiply it by
    // about -32. The ball must be held, not thrown about.
    RigidBody& held = addBody(solid("Held", {0, 0.25f, 3}, Sphere{.radius = 0.2f}), {.angularDrag = 2000});
    RigidBody& free = addBody(solid("Free", {0, 0.25f, -3}, Sphere{.radius = 0.2f}));
    StepSeconds(3);
    EXPECT_GT(held.Position().x, -0.1f);
    EXPECT_LT(free.Position().x, -3);
}

TEST_F(PhysicsTest, AThrownCloneStrikesAKinematicBodyAndLeavesItsOriginalAlone) {
    Witness& fruit = watch(addBody(solid("Fruit", {0, 0, 3}, Sphere{}), {.isKinematic = true}));
    RigidBody& held = addBody(solid("Rock", {}, Sphere{.radius = 0.1f}), {.isKinematic = true});
    // The clone is taken from an inactive object and so starts inactive. Its velocity is set while
    // it is still kinematic and has to survive until it is let go.
    held.GetObject().SetActive(false);
    RigidBody& thrown = Clone(held);
    thrown.SetVelocity({0, 1, 20});
    thrown.SetKinematic(false);
    thrown.GetObject().SetActive(true);
    Step(4);
    // After 4 steps the rock has flown 1.3 metres and has not reached the fruit. A new parent away
    // from the origin must not disturb its flight through the world.
    thrown.GetTransform().SetParent(SceneObject::Create("Level", {.position = {7, 7, 7}}).GetTransform());
    StepSeconds(1);
    EXPECT_THAT(fruit.lines, ElementsAre("hit Rock(Clone)", "part Rock(Clone)"));
    EXPECT_EQ(held.Position(), Vector3::Zero);
    EXPECT_EQ(fruit.GetTransform().Position(), Vector3(0, 0, 3));
}

TEST_F(PhysicsTest, CallbacksMayDestroyAddAndThrow) {
    ground();
    Witness& pit = watch(trigger("Pit", {}, Box{.size = {9, 1, 9}}));
    pit.onEnter = [&](Collider& other) {
        if (other.Name() != "Seed")
            return;
        // Adds a collider while the step is still handing out events, far enough away not to touch
        // the pit.
        solid("Sprout", {15, 3, 0});
        Destroy(other.GetObject());
        // The ground and three seeds make four lines, so the last seed throws, after its object
        // was marked for destruction.
        if (pit.lines.size() == 4)
            throw std::runtime_error("Full.");
    };
    for (int i = 0; i < 3; ++i)
        addBody(solid("Seed", Vector3(i * 2, 2, 0)));
    StepSeconds(2);
    // Seeds that are destroyed leave no exit line, unlike a collider that is switched off.
    EXPECT_THAT(pit.lines, ElementsAre("enter Ground", "enter Seed", "enter Seed", "enter Seed"));
    EXPECT_THAT(FindAll<RigidBody>(), IsEmpty());
    // The error is collected and the simulation carries on.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PhysicsTest, AHeapSettlesTheSameWayInEveryRun) {
    // Builds the same heap in a fresh world and returns where its bodies end. Restart comes first
    // so that nothing of the previous run takes part.
    const auto run = [this] {
        Restart();
        ground(0.1f);
        for (int i = 0; i < 20; ++i)
            addBody(solid("Chip", {i % 3 * 0.3f, 1 + i * 1.1f, i % 2 * 0.2f}, i % 2 ? Any(Box{}) : Any(Sphere{})));
        StepSeconds(3);
        std::vector<Vector3> positions;
        for (const RigidBody* body : FindAll<RigidBody>())
            positions.push_back(body->Position());
        return positions;
    };
    const std::vector<Vector3> first = run();
    // The comparison is exact. A different order of contacts or bodies would change the last bits
    // of a float, and a heap soon magnifies that.
    EXPECT_EQ(first, run());
}

} // namespace
} // namespace Keldor
