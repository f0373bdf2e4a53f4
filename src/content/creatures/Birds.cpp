/*
 * Builds three birds that share one skeleton and one set of clips but differ in colours, beak,
 * tail and what crowns the head. A maker takes birdRig(), lets addBird() model trunk, head, wings
 * and legs into a Body, adds its own markings, and hands rig and body to bird(), which finishes
 * the mesh and makes the controller. The pose functions take a phase in degrees and return poses
 * that can be summed, so one gait serves under shut wings and beating ones. A clip that wants the
 * wings shut has to add folded().
 */
#include "content/creatures/Anatomy.h"

namespace Keldor::Creatures {
namespace {

using namespace Palette;

/// Birds are modelled 1.2 tall.
Rig birdRig() {
    // Shoulder and hand are both 0.7 high, so the wing rests straight out to the side, and the
    // angles in flap() swing about that line.
    return Skeleton{.hips = {0, 0.48f, -0.04f},
                    .chest = {0, 0.64f, 0.04f},
                    .head = {0, 0.86f, 0.1f},
                    .jaw = {0, 0.92f, 0.26f},
                    .eye = {0.03f, 1.01f, 0.15f},
                    .shoulder = {0.25f, 0.7f, 0.08f},
                    .hand = {0.66f, 0.7f, 0.1f},
                    .thigh = Vector3{0.12f, 0.34f, -0.02f},
                    .foot = {0.13f, 0.04f, 0},
                    .tail = {0, 0.44f, -0.24f},
                    .tailTip = {0, 0.38f, -0.45f}}
        .ToRig();
}

// Two turns are multiplied into one and read back as Euler angles, because a bone's entry in a
// pose holds a single triple.
Pose folded() {
    // Swept back and down along the flank, with the feathers hanging.
    const Vector3 tucked = (Quaternion::Euler(-20, 0, 0) * Quaternion::Euler(-102, 84, 0)).EulerAngles();
    // The last triple is a scale: the wing is modelled at its size for flight and has to shrink to
    // fit the flank.
    return BothSides({{"UpperArmR", tucked, {0.02f, 0.02f, 0}, {0.72f, 0.8f, 0.72f}},
                      {"ForearmR", {0, 0, 12}},
                      {"HandR", {0, 0, 16}}});
}

// Three times the sine, clamped, stays at 1 or -1 except near the zero crossings. The head so
// swings from one side to the other within about 39 degrees of phase and holds still for the other
// 141 of each half cycle.
Pose perch(float phase) {
    // A bird's head moves in jerks.
    const float glance = Clamp(3 * Sin(phase), -1, 1);
    return folded() + Blink(phase) +
           BothSides({{"Spine", {2 * Sin(2 * phase), 0, 0}},
                      {"Head", {0, 9 * glance, 7 * Clamp(3 * Cos(phase), -1, 1)}},

                      {"Tail", {6 * Sin(3 * phase), 0, 0}}});
}

Pose strut(float phase) {
    // The shin bends while Cos(at) is positive, which is when the thigh swings from 32 degrees
    // back to 32 forward; for the other half of the stride the leg is straight and carries the
    // bird. A negative x angle brings a hanging leg forward.
    const auto leg = [](float at) {
        return Pose{{"ThighR", {-32 * Sin(at) - 14 * Lift(at + 90), 0, 0}},
                    {"ShinR", {42 * Lift(at + 90), 0, 0}},
                    {"FootR", {28 * Sin(at), 0, 0}}};
    };
    // The hips are highest at phases 0 and 180, when one leg stands straight below and the other
    // passes it. Neck and head turn by opposite angles, so the head thrusts to and fro without
    // nodding.
    return Alternating(phase, leg) + Pose{{"Hips", {0, 0, 4 * Cos(phase)}, {0, 0.015f * Cos(2 * phase), 0}},
                                          {"Neck", {9 * Sin(2 * phase), 0, 0}},
                                          {"Head", {-9 * Sin(2 * phase), 0, 0}},
                                          {"Tail", {0, 10 * Sin(phase), 0}}};
}

Pose flap(float phase) {
    // Forearm and hand trail the upper arm by 50 and 90 degrees of phase, so the beat runs out to
    // the wing tip like a wave.
    return BothSides({{"UpperArmR", {0, 0, 10 + 38 * Sin(phase)}},
                      {"ForearmR", {0, 0, 16 * Sin(phase - 50)}},
                      {"HandR", {0, 0, 20 * Sin(phase - 90)}}});
}

Pose fly(float phase) {
    // Neck and head take back 36 of the 38 degrees by which the hips tip forward, so the bird
    // looks ahead. The body sinks while the wings rise and is lifted as they come down.
    return flap(phase) + BothSides({{"Hips", {38, 0, 0}, {0, -0.05f * Sin(phase), 0}},
                                    {"Neck", {-14, 0, 0}},
                                    {"Head", {-22, 0, 0}},
                                    {"UpperArmR", {-50, 0, 0}},
                                    {"ThighR", {30, 0, 0}},
                                    {"FootR", {50, 0, 0}},
                                    {"Tail", {-18 + 6 * Cos(phase), 0, 0}}});
}

/// Hovering, claws first, and pecking.
Pose attack(float phase) {
    // The wings beat twice for each peck. The jaw swings between 4 and 36 degrees and so does not
    // quite shut.
    return flap(2 * phase) + BothSides({{"Hips", {-4 + 12 * Sin(phase), 0, 0}},
                                        {"Neck", {18 * Sin(phase), 0, 0}},
                                        {"Head", {6, 0, 0}},
                                        {"Jaw", {20 + 16 * Cos(phase), 0, 0}},
                                        {"UpperArmR", {-45, 0, 0}},
                                        {"ThighR", {-58, 0, 8}},
                                        {"FootR", {-10, 0, 0}}});
}

ClipPtr peck() {
    // The thighs undo the turn of the hips, so the legs stay upright while the trunk tips over
    // them. Change the two together.
    const Pose stoop =
        BothSides({{"Hips", {42, 0, 0}}, {"ThighR", {-42, 0, 0}}, {"Chest", {14, 0, 0}}, {"Neck", {22, 0, 0}}});
    // Hips, chest and neck add up to 78 degrees: times 1.3 the head is pitched about 101 degrees
    // down, times 0.7 about 55.
    const Pose down = folded() + stoop * 1.3f, up = folded() + stoop * 0.7f + Pose{{"Jaw", {20, 0, 0}}};
    // Two quick pecks, then a pause with the head half raised. The last key lies at 0.65 of 0.9
    // seconds, and the rest of the time leads back to the first key. InQuad gathers speed into
    // each strike.
    return Loop(0.9f, {{0, up},
                       {0.12f, down, Ease::InQuad},
                       {0.28f, up},
                       {0.4f, down, Ease::InQuad},
                       {0.65f, folded() + stoop * 0.4f}});
}

Species bird(const Rig& rig, const Body& body) {
    // Running leaves out folded(), so the wings are open and beat at 0.7 of their flying swing.
    const auto run = [](float phase) {
        return strut(phase) * 1.4f + flap(phase) * 0.7f + Pose{{"Spine", {14, 0, 0}}, {"Jaw", {18, 0, 0}}};
    };
    const auto turn = [](float phase) { return folded() + strut(phase) * 0.45f; };
    return {rig, body.Finish(),
            MakeController({{{"Idle", Cycle(2.8f, perch)},
                             {"Walk", Cycle(0.6f, [](float phase) { return folded() + strut(phase); })},
                             {"Run", Cycle(0.3f, run)},
                             {"Eat", peck()},
                             {"Turn", Cycle(0.45f, turn)},
                             {"Fly", Cycle(0.45f, fly)},
                             {"Attack", Cycle(0.55f, attack, 32)}}}),
            folded()};
}

// The makers fill it by position, so the order of the fields matters: {Red, Coral, Red, Yellow,
// Blue, Iron} gives yellow coverts, blue quills and iron legs.
struct Plumage {
    Color coat, breast, head;
    Color coverts, quills; ///< The wing's short and long feathers.
    Color legs;
};

// Models the right wing only; addBird() calls it inside BothSides for the left one.
void addWing(Body& body, const Rig& rig, const Plumage& plumage) {
    body.Limb({{"UpperArmR", 0.13f}, {"ForearmR", 0.12f}, {"HandR", 0.075f}}, plumage.coat)
        .Squash({1, 0.42f, 1})
        .Sides(8);
    constexpr int Feathers = 6;
    for (int i = 0; i < Feathers; ++i) {
        const float along = static_cast<float>(i) / (Feathers - 1);
        // The first feather moves with the upper arm, the next two with the forearm and the last
        // three with the hand, so the fan bends where the wing does.
        const char* bone = i < 1 ? "UpperArmR" : i < 3 ? "ForearmR" : "HandR";
        const Vector3 root = Lerp(rig["UpperArmR"] + Vector3{0.08f, 0, 0}, rig["HandR"], along * 1.15f);
        // The feathers turn from 175 degrees, almost straight back, at the shoulder to 90,
        // straight out, at the tip. The square keeps the inner ones close together: at 0.4 along,
        // the angle is still about 160.
        const Vector3 out = Quaternion::Euler(0, 175 - 80 * along * along - 5 * along, 0) * Vector3::Forward;
        body.Attach(bone, Blade(root, root + out * (0.38f + 0.08f * along), 0.19f, plumage.quills));
        const Shape covert = Blade(root, root + out * 0.26f, 0.18f, plumage.coverts);
        // The covert shares its root and direction with the quill and shows only because it is
        // thicker. It is scaled about its own root: about the origin, a root 0.7 high would land
        // at 1.33.
        body.Attach(bone, covert.Move(-root).Scale({1, 1.9f, 1}).Move(root));
    }
}

/// All but the eyes, beak, crest and tail. Gives the head, for the kind's own markings.
Body::Volume& addBird(Body& body, const Rig& rig, const Plumage& plumage) {
    body.Limb({{"Tail", 0.13f}, {"Hips", {0, 0.5f, -0.02f}, 0.28f}, {"Chest", 0.25f}}, plumage.coat)
        .Sides(16)
        .Paint(Region::Oval({0, 0.52f, 0.26f}, {0.2f, 0.27f, 0.2f}), plumage.breast);
    body.Limb({{"Neck", 0.18f}, {"Head", 0.16f}}, plumage.head).Sides(12);
    body.BothSides([&] {
        addWing(body, rig, plumage);
        body.Ball("ThighR", {0.12f, 0.27f, -0.02f}, 0.08f, plumage.coat).Sides(8);
        body.Limb({{"ThighR", 0.032f}, {"ShinR", 0.03f}, {"FootR", 0.03f}}, plumage.legs).Blend(0).Sides(6);
        // Three toes point forward, and the one at 180 degrees points back at half their length.
        // Their slight dip lets the thinner tip touch the ground too: a front toe ends about 0.019
        // high with a radius of 0.02.
        for (const float yaw : {-35.0f, 5.0f, 45.0f, 180.0f}) {
            const Vector3 heel{0.13f, 0.03f, 0},
                toe = Quaternion::Euler(4, yaw, 0) * Vector3{0, 0, yaw < 90 ? 0.16f : 0.08f};
            body.Attach("FootR", Shapes::Capsule({heel, 0.03f}, {heel + toe, 0.02f}, 5).Paint(plumage.legs));
        }
    });
    return body.Ball("Head", {0, 0.97f, 0.12f}, {0.2f, 0.195f, 0.2f}, plumage.head).Sides(16);
}

void addTailFan(Body& body, const Rig& rig, float length, Color middle, Color sides) {
    const Vector3 root = rig["Tail"];
    // The middle feather is raised by 0.02 to lie over the side ones, which start from the same
    // root.
    body.Attach("Tail",
                Blade(root, root + Vector3{0, -0.36f, -1} * length, 0.17f, middle, Vector3::Up, 8).Move({0, 0.02f, 0}) +
                    Blade(root, root + Vector3{0.26f, -0.3f, -0.8f} * length, 0.16f, sides).Paired());
}

// Each plume starts 0.06 further back and leans 26 degrees more than the one before; its tip leans
// another 16, which curls it backwards.
void addCrest(Body& body, Vector3 reach, Color color) {
    for (int i = 0; i < 3; ++i) {
        const Vector3 root{0, 1.1f, 0.17f - 0.06f * i};
        body.Attach("Head", Shapes::Tube({{root, 0.035f},
                                          {root + Quaternion::Euler(-26.0f * i, 0, 0) * reach * 0.6f, 0.042f},
                                          {root + Quaternion::Euler(-26.0f * i - 16, 0, 0) * reach, 0.012f}},
                                         {.sides = 6, .steps = 1})
                                .Paint(color));
    }
}

/// A straight beak that ends `length` before the face.
void addPointedBeak(Body& body, float length, float radius, Color color) {
    body.Limb({{"Head", {0, 0.96f, 0.28f}, radius},
               {"Head", {0, 0.955f, 0.3f + length * 0.5f}, radius * 0.72f},
               {"Head", {0, 0.925f, 0.31f + length}, 0.012f}},
              color)
        .Squash({1, 0.75f, 1})
        .Blend(0)
        .Sides(8);
    // The lower half hangs on the jaw, so it opens with that bone, and it is shorter: at a length
    // of 0.34 it ends at z = 0.57, the upper half at 0.65.
    body.Limb({{"Jaw", {0, 0.905f, 0.27f}, radius * 0.85f}, {"Jaw", {0, 0.9f, 0.28f + length * 0.85f}, 0.012f}},
              color.Shaded(0.85f))
        .Squash({1, 0.55f, 1})
        .Blend(0)
        .Sides(8);
}

} // namespace

Species MakeRedBird() {
    const Rig rig = birdRig();
    Body body(rig, 0.8f);
    Body::Volume& head = addBird(body, rig, {Red, Coral, Red, Yellow, Blue, Iron});
    // The head is a single volume in the middle, outside BothSides, so each cheek needs its own
    // oval.
    for (const float side : {-1.0f, 1.0f})
        head.Paint(Region::Oval({0.13f * side, 0.98f, 0.26f}, {0.11f, 0.115f, 0.12f}), Cream);
    // AddEyes needs the finished head to set the eyes on, and comes before the beak so that this
    // cannot affect where they sit.
    AddEyes(body, rig, {.radius = 0.056f, .facing = {0.72f, 0.05f, 1}, .frown = DarkRed});
    body.Limb({{"Head", {0, 0.97f, 0.3f}, 0.085f},
               {"Head", {0, 0.955f, 0.41f}, 0.066f},
               {"Head", {0, 0.84f, 0.46f}, 0.012f}},
              Beak)
        .Squash({0.85f, 1, 1})
        .Blend(0)
        .Sides(10);
    body.Ball("Jaw", {0, 0.875f, 0.32f}, {0.06f, 0.045f, 0.075f}, Charcoal).Blend(0).Sides(8);
    addCrest(body, {0, 0.21f, 0.03f}, Red);
    addTailFan(body, rig, 0.72f, Red, Blue);
    return bird(rig, body);
}

Species MakeBlueBird() {
    const Rig rig = birdRig();
    Body body(rig, 0.8f);
    addBird(body, rig, {Blue, Cotton, Blue, Cyan, Navy, Orange})
        .Paint(Region::Oval({0, 0.85f, 0.26f}, {0.19f, 0.11f, 0.16f}), Cotton);
    AddEyes(body, rig, {.radius = 0.058f, .facing = {0.66f, 0.1f, 1}, .frown = Navy});
    addPointedBeak(body, 0.34f, 0.075f, Orange);
    addCrest(body, {0, 0.21f, -0.13f}, Navy);
    addTailFan(body, rig, 0.52f, Navy, Cyan);
    return bird(rig, body);
}

Species MakeCock() {
    const Rig rig = birdRig();
    Body body(rig, 0.7f);
    addBird(body, rig, {Cotton, Cotton, Cotton, Honey, Copper, Beak});
    // With the white in the pupil's colour, the whole eye is a dark bead.
    AddEyes(body, rig, {.radius = 0.046f, .facing = {0.7f, 0.05f, 1}, .white = Pupil, .pupil = 0.9f, .sides = 10});
    addPointedBeak(body, 0.15f, 0.062f, Beak);
    for (const Vector3 lobe : {Vector3{0, 1.15f, 0.24f}, {0, 1.22f, 0.15f}, {0, 1.21f, 0.04f}, {0, 1.14f, -0.04f}})
        body.Attach("Head", Shapes::Ellipsoid({0.036f, 0.095f, 0.065f}, 8).Move(lobe).Paint(Red));
    // The wattles hang on the jaw and swing when the beak opens, while the comb stays with the
    // head.
    body.Attach("Jaw", Shapes::Ellipsoid({0.032f, 0.07f, 0.04f}, 6).Move({0.028f, 0.82f, 0.3f}).Paint(Red).Paired());
    // A plume that climbs to `height` at three quarters of its reach and falls back to 0.6 of that
    // at the tip. With a `side` of 0 it lies in the middle; any other needs BothSides to get its
    // twin.
    const auto sickle = [&](float side, float height, float reach, Color color) {
        const Vector3 root = rig["Tail"];
        body.Limb({{"Tail", root, 0.06f},
                   {"Tail", root + Vector3{side * 0.5f, height * 0.85f, -reach * 0.35f}, 0.075f},
                   {"Tail", root + Vector3{side, height, -reach * 0.75f}, 0.06f},
                   {"Tail", root + Vector3{side, height * 0.6f, -reach}, 0.015f}},
                  color)
            .Squash({0.6f, 1, 1})
            .Blend(0)
            .Sides(6);
    };
    sickle(0, 0.6f, 0.5f, Teal.Shaded(0.7f));
    body.BothSides([&] { sickle(0.1f, 0.36f, 0.46f, Navy); });
    sickle(0, 0.17f, 0.42f, Copper);
    // The comb tops out at about 1.315, which 0.54 brings to 0.71 metres. Resizing comes last, so
    // that it covers mesh, rig and clips together.
    return Resized(bird(rig, body), 0.54f);
}

} // namespace Keldor::Creatures
