/*
 * Models the bear and the gorilla and holds the clips for those that stand up to fight. A maker
 * places the joints, models a Body around them and calls Fighter(), which finishes the mesh and
 * makes seven states from the pose functions above it. Idle, Walk and Run are functions of a phase
 * in degrees; Roar, the slaps and Flinch are lists of timed keys that begin and end in the stance,
 * so they join on to the idle. The carriage is added to the poses of each state and to the stance
 * that is handed out.
 */
#include "content/creatures/Anatomy.h"

namespace Keldor::Creatures {
namespace {

using namespace Palette;

Pose fighterStance() {
    return BothSides({{"UpperArmR", {-12, 0, -4}}, {"ForearmR", {-38, 0, -8}}, {"Jaw", {4, 0, 0}}});
}

// Breath runs at twice the pace of the sideways sway: in a cycle of 2.6 seconds, one breath takes
// 1.3. The head leans against the spine to stay nearly upright, and the tip of the tail trails its
// root.
Pose sway(float phase) {
    const float breath = Sin(2 * phase), side = Sin(phase);
    return fighterStance() + Blink(phase) +
           BothSides({{"Spine", {2 * breath, 0, 3 * side}},
                      {"Chest", {}, {0, 0.012f * breath, 0}},
                      {"Head", {-2 * breath, 5 * Cos(phase), -4 * side}},
                      {"Jaw", {3 + 3 * breath, 0, 0}},
                      {"UpperArmR", {0, 0, 4 * breath}},
                      {"ForearmR", {-6 * Cos(2 * phase), 0, 0}},
                      {"Tail", {0, 12 * side, 0}},
                      {"TailTip", {0, -16 * Cos(phase), 0}}});
}

Pose waddle(float phase, float effort) {
    // The foot takes back exactly what thigh and shin turn: -26 + 26 and 34 - 34 cancel at any
    // phase and any effort. The sole thus stays level; a change to one of the three angles needs
    // the same change in the foot. The arm swings against the leg of its side.
    const auto side = [effort](float at) {
        return Pose{{"ThighR", {-26 * Sin(at), 0, 0}},
                    {"ShinR", {34 * Lift(at + 90), 0, 0}},
                    {"FootR", {26 * Sin(at) - 34 * Lift(at + 90), 0, 0}},
                    {"UpperArmR", {26 * Sin(at), 0, 0}}} *
               effort;
    };
    // Effort scales the movement but not the stance. The hips are lowest, at -0.015, when the legs
    // are furthest apart, and highest, at 0.02, when they pass each other.
    return fighterStance() + Alternating(phase, side) +
           Pose{{"Hips", {0, 0, 4 * Cos(phase)}, {0, 0.035f * Abs(Cos(phase)) - 0.015f, 0}},
                {"Spine", {6, 8 * Sin(phase), 0}},
                {"Head", {-5, -6 * Sin(phase), -3 * Cos(phase)}},
                {"Tail", {6, 14 * Sin(phase), 0}},
                {"TailTip", {0, -16 * Cos(phase), 0}}} *
               effort;
}

Pose gallop(float phase, float stoop) {
    // The trunk rocks by 7 degrees about the stoop, so a stoop of 76 gives 69 to 83.
    const float pitch = stoop + 7 * Cos(phase);
    // Thighs and upper arms hang below the tipped hips, so both subtract the pitch to point at the
    // ground again. Their swings have opposite signs: front and hind legs reach apart and then
    // gather under the belly.
    const auto side = [&](float at) {
        return Pose{{"ThighR", {-pitch + 8 + 32 * Sin(at), 0, 0}},
                    {"ShinR", {25 * Lift(at - 60), 0, 0}},
                    {"UpperArmR", {-pitch - 32 * Sin(at), 0, -22}},
                    {"ForearmR", {-35 * Lift(at + 90), 0, -6}}};
    };
    // The left side runs only 35 degrees ahead, not half a cycle as in a walk, so the limbs of a
    // pair land nearly together. Neck and head give back 0.95 of the pitch, which keeps the face
    // forward: of 76 degrees about 4 remain. Tipping by 76 degrees also carries the bear's chest,
    // 0.52 above its hips, about 0.5 ahead, and the hips move back by 0.3 to make up for part of
    // that.
    return side(phase) + Mirrored(side(phase + 35)) +
           Pose{{"Hips", {pitch, 0, 0}, {0, 0.07f + 0.04f * Sin(phase - 60), -0.3f}},
                {"Neck", {-pitch * 0.45f, 0, 0}},
                {"Head", {-pitch * 0.5f, 0, 0}},
                {"Jaw", {14, 0, 0}}};
}

ClipPtr roar(const Pose& carriage) {
    const Pose stance = fighterStance() + carriage;
    const Pose gather = stance + BothSides({{"Spine", {14, 0, 0}}, {"Head", {10, 0, 0}}, {"ForearmR", {-45, 0, -15}}});
    // Built on the carriage alone, without the stance, so these arm angles are the whole pose and
    // not an addition to bent arms.
    const Pose bellow = carriage + BothSides({{"Spine", {-10, 0, 0}},
                                              {"Head", {-10, 0, 0}},
                                              {"Jaw", {34, 0, 0}},
                                              {"UpperArmR", {-15, 0, 62}},
                                              {"ForearmR", {-20, 0, 45}}});
    const Pose shake{{"Head", {0, 12, 5}}};
    // OutBack shoots a little past the bellow before settling, which gives the burst its force.
    // The head then shakes from side to side every 0.2 seconds.
    return Once({{0, stance},
                 {0.25f, gather},
                 {0.5f, bellow, Ease::OutBack},
                 {0.7f, bellow + shake},
                 {0.9f, bellow + Mirrored(shake)},
                 {1.1f, bellow + shake},
                 {1.5f, stance}});
}

/// With the right hand, or mirrored.
ClipPtr slap(bool isLeftHanded, const Pose& carriage) {
    const Pose stance = fighterStance();
    // Poses are written for the right hand. The carriage is added after mirroring, so a lopsided
    // one is not flipped for the left hand.
    const auto key = [&](const Pose& pose) {
        return (isLeftHanded ? Mirrored(stance.With(pose)) : stance.With(pose)) + carriage;
    };
    // The head turns against spine and chest to keep the face on the target: here 22 + 18 degrees
    // one way and 32 back, at contact 14 + 16 and 24 back.
    const Pose windUp = key({{"Spine", {-6, 22, 4}},
                             {"Chest", {0, 18, 0}},
                             {"Head", {4, -32, 0}},
                             {"Jaw", {14, 0, 0}},
                             {"UpperArmR", {0, 20, 70}},
                             {"ForearmR", {-25, 0, 35}}});
    const Pose contact = key({{"Spine", {12, -14, 0}},
                              {"Chest", {0, -16, 0}},
                              {"Head", {-8, 24, 0}},
                              {"Jaw", {26, 0, 0}},
                              {"UpperArmR", {0, -68, 78}},
                              {"ForearmR", {-8, 0, 0}}});
    const Pose through = key({{"Spine", {16, -28, -4}},
                              {"Chest", {0, -24, 0}},
                              {"Head", {-8, 30, 0}},
                              {"Jaw", {12, 0, 0}},
                              {"UpperArmR", {0, -88, 52}},
                              {"ForearmR", {-35, 0, 0}}});
    // The wind-up is held from 0.5 to 0.62 as a warning before the blow. The event "Attack" has
    // the same time as the contact key, 0.75; move them together, or the hit is reported before or
    // after the hand arrives.
    return Once({{0, stance + carriage},
                 {0.5f, windUp},
                 {0.62f, windUp},
                 {0.75f, contact, Ease::InQuad},
                 {0.95f, through, Ease::OutQuad},
                 {1.5f, stance + carriage}},
                {{0, "AttackEnter"}, {0.75f, "Attack"}, {1.4f, "AttackExit"}});
}

ClipPtr flinch(const Pose& carriage) {
    const Pose stance = fighterStance() + carriage;
    // The blow turns the head to one side by 42 degrees and squeezes the eyes to a quarter of
    // their height.
    const Pose struck = BothSides({{"Spine", {-12, 12, -7}},
                                   {"Head", {-12, 42, -16}},
                                   {"Jaw", {26, 0, 0}},
                                   {"EyeR", {}, {}, {1, 0.25f, 1}},
                                   {"UpperArmR", {-20, 0, 32}}});
    const Pose shake{{"Head", {6, -16, 6}}};
    // The blow lands within 0.1 seconds, eases off only slightly until 0.35, and is then shaken
    // off. "DamageExit" comes at 0.85, shortly before the stance is reached.
    return Once({{0, stance},
                 {0.1f, stance + struck, Ease::OutCubic},
                 {0.35f, stance + struck * 0.85f},
                 {0.6f, stance + shake},
                 {0.75f, stance + Mirrored(shake)},
                 {0.95f, stance}},
                {{0, "DamageEnter"}, {0.85f, "DamageExit"}});
}

/// A lower jaw with a red inside, and the dark of the throat behind it.
void addMouth(Body& body, Vector3 center, Vector3 radii, Color color) {
    // The top of the jaw. The red is centred there and a little smaller than the jaw, which leaves
    // a rim in `color` as the lip.
    const Vector3 inside = center + Vector3{0, radii.y, 0};
    body.Ball("Jaw", center, radii, color)
        .Blend(0)
        .Sides(12)
        .Paint(Region::Oval(inside, Scale(radii, {0.85f, 0.9f, 0.85f})), Tongue);
    // The throat belongs to the head, so it stays behind when the jaw drops and shows in the gap.
    // For the bear it sits at y = 1.532 and z = 0.29, just above and behind the jaw's centre at
    // 1.49 and 0.32.
    body.Ball("Head", inside - Vector3{0, radii.y * 0.3f, radii.z * 0.2f}, Scale(radii, {0.85f, 1, 0.75f}), Mouth)
        .Blend(0)
        .Sides(8);
}

} // namespace

Species Fighter(const Rig& rig, const Body& body, float stoop, const Pose& carriage) {
    // Stoop and carriage are captured by value, so the function does not depend on this call's
    // parameters. Without a stoop, the run is the walk's waddle enlarged by 1.7: the thighs swing
    // 44 degrees in place of 26.
    const auto run = [stoop, carriage](float phase) {
        return (stoop > 0 ? gallop(phase, stoop) : waddle(phase, 1.7f)) + carriage;
    };
    return {rig, body.Finish(),
            MakeController({{{"Idle", Cycle(2.6f, [carriage](float phase) { return sway(phase) + carriage; })},
                             {"Walk", Cycle(0.9f, [carriage](float phase) { return waddle(phase, 1) + carriage; })},
                             {"Run", Cycle(0.5f, run)},
                             {"Roar", roar(carriage)},
                             {"Slap1", slap(false, carriage)},
                             {"Slap2", slap(true, carriage)},
                             {"Flinch", flinch(carriage)}}}),
            fighterStance() + carriage};
}

Species MakeBear() {
    const Rig rig = Skeleton{.hips = {0, 0.62f, 0},
                             .chest = {0, 1.14f, 0},
                             .head = {0, 1.48f, 0.04f},
                             .jaw = {0, 1.53f, 0.2f},
                             .eye = {0.08f, 1.74f, 0.15f},
                             .shoulder = {0.33f, 1.25f, 0},
                             .hand = {0.7f, 0.78f, 0.02f},
                             .thigh = Vector3{0.23f, 0.56f, 0},
                             .foot = {0.28f, 0.14f, 0},
                             .tail = {0, 0.58f, -0.36f},
                             .tailTip = {0, 0.58f, -0.46f}}
                        .ToRig();
    const Color fur = Lerp(BrownFur, Copper, 0.35f);
    Body body(rig, 0.85f);
    body.Limb({{"Hips", {0, 0.74f, 0}, 0.47f}, {"Spine", {0, 0.94f, 0}, 0.46f}, {"Chest", {0, 1.16f, 0}, 0.38f}}, fur)
        .Squash({1, 1, 0.9f})
        .Paint(Region::Oval({0, 0.86f, 0.4f}, {0.31f, 0.4f, 0.3f}), LightFur);
    body.Ball("Neck", {0, 1.4f, 0.02f}, {0.3f, 0.2f, 0.27f}, fur).Sides(10);
    body.Ball("Head", {0, 1.66f, 0.06f}, {0.37f, 0.31f, 0.32f}, fur).Sides(20);
    // The eyes go on once the skull is there and before the muzzle, so only the skull decides
    // where they sit.
    AddEyes(body, rig, {.radius = 0.062f, .facing = {0.35f, 0.1f, 1}, .frown = DarkBark.Shaded(0.7f)});
    body.Ball("Head", {0, 1.6f, 0.35f}, {0.17f, 0.11f, 0.17f}, LightFur).Blend(0).Sides(12);
    body.Ball("Head", {0, 1.655f, 0.49f}, {0.075f, 0.05f, 0.05f}, Pupil).Blend(0).Sides(8);
    addMouth(body, {0, 1.49f, 0.32f}, {0.135f, 0.06f, 0.15f}, LightFur);
    body.Ball("Tail", {0, 0.58f, -0.44f}, 0.1f, fur);
    body.BothSides([&] {
        // No ear joints are given in the skeleton, so the ears are fixed to the head.
        body.Ball("Head", {0.27f, 1.91f, 0.02f}, {0.125f, 0.125f, 0.07f}, fur).Sides(12);
        body.Attach("Head",
                    Shapes::Ellipsoid({0.07f, 0.07f, 0.03f}, 10).Move({0.275f, 1.915f, 0.075f}).Paint(LightFur));
        // An upper tooth: it points down and stays with the head when the jaw opens.
        body.Attach("Head", Spike({0.085f, 1.54f, 0.44f}, {0, -0.07f, 0}, 0.022f, White));
        body.Limb({{"UpperArmR", 0.175f}, {"ForearmR", 0.15f}, {"HandR", 0.16f}}, fur).Sides(14);
        body.Attach("HandR",
                    Spikes({0.75f, 0.67f, -0.05f}, {0.75f, 0.67f, 0.09f}, 3, {0.02f, -0.11f, 0}, 0.032f, Bone));
        // The leg ends 0.02 above the ground, at 0.17 less its radius of 0.15; the ball that
        // follows makes the sole.
        body.Limb({{"ThighR", 0.215f}, {"ShinR", 0.185f}, {"FootR", {0.28f, 0.17f, 0}, 0.15f}}, fur).Sides(12);
        body.Ball("FootR", {0.29f, 0.09f, 0.09f}, {0.165f, 0.1f, 0.22f}, fur).Sides(10);
        body.Attach("FootR", Spikes({0.21f, 0.07f, 0.26f}, {0.37f, 0.07f, 0.26f}, 3, {0, -0.03f, 0.12f}, 0.035f, Bone));
    });
    return Fighter(rig, body, 76);
}

Species MakeGorilla() {
    // The skeleton requires a tail, and the shared clips move one, but no part of this body is
    // bound to it, so nothing of it shows.
    const Rig rig = Skeleton{.hips = {0, 0.58f, -0.04f},
                             .chest = {0, 1.12f, 0},
                             .head = {0, 1.48f, 0.12f},
                             .jaw = {0, 1.5f, 0.24f},
                             .eye = {0.085f, 1.7f, 0.22f},
                             .shoulder = {0.46f, 1.28f, 0},
                             .hand = {0.88f, 0.62f, 0.04f},
                             .thigh = Vector3{0.2f, 0.54f, -0.04f},
                             .foot = {0.29f, 0.12f, -0.02f},
                             .tail = {0, 0.6f, -0.2f},
                             .tailTip = {0, 0.6f, -0.3f}}
                        .ToRig();
    const Color fur = Lerp(DarkFur, Grey, 0.2f), hide = Lerp(Grey, PaleSkin, 0.45f);
    Body body(rig, 0.85f);
    body.Limb({{"Hips", {0, 0.68f, -0.04f}, 0.34f}, {"Spine", {0, 0.9f, 0}, 0.41f}, {"Chest", {0, 1.16f, 0}, 0.5f}},
              fur)
        .Squash({1, 0.85f, 0.8f})
        .Sides(18)
        .Paint(Region::Oval({0, 0.92f, 0.34f}, {0.24f, 0.34f, 0.24f}), hide.Shaded(0.85f))
        .Paint(Region::Oval({0.15f, 1.17f, 0.36f}, {0.19f, 0.15f, 0.2f}) |
                   Region::Oval({-0.15f, 1.17f, 0.36f}, {0.19f, 0.15f, 0.2f}),
               hide, 0.02f);
    body.Ball("Neck", {0, 1.45f, 0.02f}, {0.33f, 0.22f, 0.26f}, fur).Sides(10);
    body.Limb({{"Head", {0, 1.62f, 0.14f}, 0.28f}, {"Head", {0, 1.86f, 0.06f}, 0.15f}}, fur).Sides(14);
    // The bare skin around the eyes has to come before AddEyes, which sets the eyes on the head as
    // it stands: on this skin, near z = 0.41. Added later, it would cover them.
    body.BothSides(
        [&] { body.Ball("Head", {0.085f, 1.68f, 0.325f}, {0.125f, 0.125f, 0.09f}, hide).Blend(0).Sides(10); });
    AddEyes(body, rig, {.radius = 0.052f, .facing = {0.05f, 0, 1}});
    body.Ball("Head", {0, 1.55f, 0.36f}, {0.2f, 0.105f, 0.15f}, hide).Blend(0).Sides(12);
    addMouth(body, {0, 1.445f, 0.34f}, {0.175f, 0.07f, 0.15f}, hide);
    body.BothSides([&] {
        // A brow ridge in darker fur, modelled as a solid since the eyes were given no `frown`.
        body.Attach("Head", Shapes::Capsule({{0.01f, 1.745f, 0.41f}, 0.035f}, {{0.17f, 1.79f, 0.36f}, 0.04f}, 6)
                                .Paint(fur.Shaded(0.75f)));
        body.Attach(
            "Head",
            Shapes::Ellipsoid({0.03f, 0.02f, 0.02f}, 6).Rotate({0, 0, 25}).Move({0.042f, 1.61f, 0.47f}).Paint(Pupil));
        body.Attach("Head", Shapes::Ellipsoid({0.04f, 0.065f, 0.05f}, 6).Move({0.28f, 1.67f, 0.13f}).Paint(hide));
        // The gorilla's fangs point up from the jaw and move with it.
        body.Attach("Jaw", Spike({0.1f, 1.47f, 0.44f}, {0.005f, 0.075f, 0.035f}, 0.024f, White));

        // A second point on the forearm, 0.19 thick, makes it swell towards the wrist before it
        // narrows to 0.14 at the hand.
        body.Limb({{"UpperArmR", 0.24f},
                   {"ForearmR", 0.17f},
                   {"ForearmR", {0.79f, 0.78f, 0.03f}, 0.19f},
                   {"HandR", 0.14f}},
                  fur)
            .Sides(14);
        body.Ball("HandR", {0.92f, 0.51f, 0.05f}, {0.13f, 0.13f, 0.155f}, hide).Blend(0).Sides(10);
        // Three fingers, 0.09 apart, slant down and inwards beneath the fist, so the knuckles are
        // the lowest part of the arm.
        for (const float z : {-0.04f, 0.05f, 0.14f})
            body.Attach("HandR", Shapes::Capsule({0.97f, 0.45f, z}, {0.89f, 0.39f, z}, 0.052f, 6).Paint(hide));
        body.Attach("HandR", Shapes::Capsule({0.86f, 0.55f, 0.16f}, {0.81f, 0.47f, 0.2f}, 0.05f, 6).Paint(hide));
        body.Limb({{"ThighR", 0.21f}, {"ShinR", 0.17f}, {"FootR", {0.29f, 0.16f, -0.02f}, 0.13f}}, fur).Sides(10);
        body.Ball("FootR", {0.31f, 0.07f, 0.09f}, {0.14f, 0.075f, 0.21f}, hide).Blend(0).Sides(8);
    });
    // The smaller stoop leaves the back sloping: the pitch runs from 41 to 55 degrees.
    return Fighter(rig, body, 48);
}

} // namespace Keldor::Creatures
