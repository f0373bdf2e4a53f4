/*
 * Builds the mosquito, the wasp and the bat, each as a Species with a rig, a mesh and looping
 * clips. A Make function lays out the joints, hangs shapes on them through Body, and calls Finish
 * once the shapes are in place. The two insects share insectRig, addInsectLegs and insect, and
 * differ in their shapes and in the bite pose they pass; the bat uses Skeleton and batStates
 * instead. Clips are functions of a phase in degrees, and whole-number multiples of it let a clip
 * end where it began.
 */
#include "content/creatures/Anatomy.h"

namespace Keldor::Creatures {
namespace {

using namespace Palette;

/// Insects are modelled 1 long.
constexpr float InsectLength = 0.2f;
constexpr Shapes::TubeStyle Wire{.sides = 3, .steps = 1, .ends = Shapes::Ends::Flat};

Rig insectRig(float height) {
    return {{"Chest", "", {0, height, 0}},
            {"Head", "Chest", {0, height + 0.02f, 0.12f}},
            {"Tail", "Chest", {0, height, -0.1f}},
            {"WingR", "Chest", {0.04f, height + 0.1f, 0}},
            {"LegsR", "", {0.05f, height - 0.04f, 0}}};
}

/// Three legs, whose knees rise to `knee` and whose feet lie `reach` to the side.
void addInsectLegs(Body& body, const Rig& rig, float knee, float reach, float radius) {
    // With a reach of 0.34 the feet land 0.272 ahead, level and 0.272 behind. The mosquito's knee
    // at 0.36 is above its hip at 0.26, so its legs arch; the wasp's at 0.16 is below its hip at
    // 0.23, so they dangle.
    for (const float spread : {0.8f, 0.0f, -0.8f})
        body.Attach("LegsR", Shapes::Tube({{rig["LegsR"], radius},
                                           {{reach * 0.65f, knee, spread * reach * 0.55f}, radius},
                                           {{reach, 0, spread * reach}, radius * 0.6f}},
                                          Wire)
                                 .Paint(Black));
}

Pose buzz(float phase) {
    return BothSides({{"WingR", {0, -12, 18 + 34 * Sin(phase)}}});
}

/// `bite` is how it strikes; the wing beats, a few frames each, fit evenly into every clip.
Species insect(const Rig& rig, const Body& body, const Pose& bite) {
    const auto idle = [](float phase) {
        return BothSides({{"WingR", {0, 24, 8 + 9 * Lift(4 * phase)}},
                          {"Tail", {5 * Sin(phase), 0, 0}},
                          {"Head", {0, 10 * Sin(phase), 0}}});
    };
    const auto fly = [](float phase) {
        const Vector3 bob{0, 0.04f * Sin(phase), 0};
        return buzz(7 * phase) +
               BothSides(
                   {{"Chest", {-8, 0, 0}, bob}, {"Tail", {-14 + 7 * Cos(phase), 0, 0}}, {"LegsR", {24, 0, -22}, bob}});
    };
    // The bite swings between 0.6 and 1.0 of its strength, so the insect jabs without dropping
    // back to its flying pose.
    const auto attack = [&](float phase) { return buzz(7 * phase) * 0.6f + bite * (0.8f + 0.2f * Sin(phase)); };
    // Seven wing beats in 28 samples leave four samples to a beat. A count that 7 does not divide
    // would catch the beats at uneven points.
    constexpr int Samples = 28;
    const ControllerPtr states = MakeController({{{"Idle", Cycle(1.4f, idle)},
                                                  {"Fly", Cycle(0.55f, fly, Samples)},
                                                  {"Attack", Cycle(0.55f, attack, Samples)}}});
    return Resized({rig, body.Finish(), states, {}, 0.25f}, InsectLength);
}

Pose beat(float phase) {
    // The hand's sweep lags the upper arm's by 60 degrees, a sixth of a beat, so the outer wing
    // trails. The hips move against the arm's roll: at phase 90 the arm is at 30 and the body 0.04
    // lower.
    return BothSides({{"Hips", {}, {0, -0.04f * Sin(phase), 0}},
                      {"UpperArmR", {0, -26 * Sin(phase + 180), 30 * Sin(phase)}},
                      {"HandR", {0, -30 * Sin(phase + 120), 0}}});
}

ControllerPtr batStates() {
    // The head's -36 takes back most of the 40 that the hips lean forward, so the bat still looks
    // ahead.
    const auto fly = [](float phase) { return beat(phase) + Pose{{"Hips", {40, 0, 0}}, {"Head", {-36, 0, 0}}}; };
    const auto attack = [](float phase) {
        return beat(phase) +
               Pose{{"Hips", {30 + 12 * Sin(phase), 0, 0}}, {"Head", {-10, 0, 0}}, {"Jaw", {24 * Lift(phase), 0, 0}}};
    };
    const auto hang = [](float phase) {
        // The roll of about 180 turns the whole bat upside down. Scaling the upper arm to 0.55
        // along x narrows the folded wing further than the joint angles do.
        return Blink(phase) + BothSides({{"Hips", {0, 0, 180 + 3 * Sin(phase)}, {0, -0.17f, 0}},
                                         {"Head", {0, 14 * Sin(phase), 0}},
                                         {"UpperArmR", {0, -42, -32}, {}, {0.55f, 0.9f, 1}},
                                         {"HandR", {0, -70, 0}}});
    };
    return MakeController({{{"Idle", Cycle(0.4f, beat)},
                            {"Fly", Cycle(0.28f, fly)},
                            {"Attack", Cycle(0.3f, attack)},
                            {"Hang", Cycle(2.6f, hang)}}});
}

} // namespace

Species MakeMosquito() {
    const Rig rig = insectRig(0.3f);
    Body body(rig);
    body.Ball("Chest", {0, 0.32f, 0}, {0.095f, 0.11f, 0.12f}, Iron).Sides(8);
    Body::Volume& abdomen =
        body.Limb({{"Tail", 0.045f}, {"Tail", {0, 0.29f, -0.29f}, 0.082f}, {"Tail", {0, 0.25f, -0.5f}, 0.025f}}, Berry)
            .Blend(0)
            .Sides(6);
    // Stripe places are distances along Back, so these lie at z = -0.21 and -0.34, within the
    // abdomen's run from -0.1 to -0.5.
    AddStripes(abdomen, Vector3::Back, {0.21f, 0.34f}, 0.05f, Cream, Berry);
    body.Ball("Head", {0, 0.34f, 0.17f}, 0.085f, Iron).Blend(0).Sides(8);
    // A spike takes an offset from its root, not an end point, so this one ends at z = 0.22 + 0.33
    // = 0.55. With the abdomen ending near -0.5, the mosquito is about 1 long.
    body.Attach("Head", Spike({0, 0.32f, 0.22f}, {0, -0.13f, 0.33f}, 0.026f, Black));
    body.BothSides([&] {
        body.Attach("Head", Eyeball({0.056f, 0.385f, 0.22f},
                                    {.radius = 0.058f, .facing = {0.7f, 0.35f, 1}, .pupil = 0.55f, .sides = 8}));
        body.Attach("Head", Spike({0.02f, 0.4f, 0.17f}, {0.06f, 0.17f, 0.08f}, 0.012f, Black));
        body.Attach("WingR", Blade(rig["WingR"], {0.42f, 0.48f, -0.28f}, 0.16f, Glass, Vector3::Up, 8));
        addInsectLegs(body, rig, 0.36f, 0.34f, 0.016f);
    });
    return insect(rig, body, {{"Chest", {24, 0, 0}}, {"Head", {16, 0, 0}}, {"Tail", {8, 0, 0}, {}, {1.35f, 1.35f, 1}}});
}

Species MakeWasp() {
    const Rig rig = insectRig(0.27f);
    Body body(rig);
    body.Ball("Chest", {0, 0.28f, 0.02f}, {0.125f, 0.125f, 0.135f}, Charcoal).Sides(8);
    Body::Volume& abdomen =
        body.Limb({{"Tail", {0, 0.26f, -0.25f}, 0.155f}, {"Tail", {0, 0.22f, -0.45f}, 0.07f}}, Yellow)
            .Blend(0)
            .Sides(10);
    AddStripes(abdomen, Vector3::Back, {0.2f, 0.35f}, 0.075f, Black, Yellow);
    body.Attach("Tail", Spike({0, 0.215f, -0.48f}, {0, -0.04f, -0.17f}, 0.04f, Black));
    body.Ball("Head", {0, 0.31f, 0.23f}, {0.14f, 0.125f, 0.115f}, Yellow).Blend(0).Sides(10);
    body.BothSides([&] {
        body.Attach("Head",
                    Eyeball({0.07f, 0.335f, 0.315f}, {.radius = 0.058f, .facing = {0.55f, 0.2f, 1}, .sides = 8}));
        body.Attach("Head",
                    Shapes::Rod({0.015f, 0.365f, 0.345f}, {0.105f, 0.41f, 0.28f}, 0.02f, 0.016f, 4).Paint(Black));
        body.Attach("Head", Shapes::Tube({{{0.04f, 0.41f, 0.24f}, 0.014f},
                                          {{0.08f, 0.55f, 0.28f}, 0.014f},
                                          {{0.12f, 0.56f, 0.38f}, 0.02f}},
                                         Wire)
                                .Paint(Black));
        body.Attach("WingR", Blade(rig["WingR"], {0.44f, 0.52f, -0.2f}, 0.2f, Glass, Vector3::Up, 8));
        addInsectLegs(body, rig, 0.16f, 0.2f, 0.02f);
    });
    // The chest's -22 and the tail's -58 add up to -80, which points the abdomen almost straight
    // down. This pose does not go through BothSides, so both leg bones are listed, and they rise
    // by the chest's 0.2 to stay attached.
    return insect(rig, body,
                  {{"Chest", {-22, 0, 0}, {0, 0.2f, 0}},
                   {"Tail", {-58, 0, 0}},
                   {"Head", {30, 0, 0}},
                   {"LegsR", {}, {0, 0.2f, 0}},
                   {"LegsL", {}, {0, 0.2f, 0}}});
}

Species MakeBat() {
    const Rig rig = Skeleton{.hips = {0, -0.06f, 0},
                             .chest = {0, 0.02f, 0},
                             .head = {0, 0.1f, 0.01f},
                             .jaw = {0, 0.12f, 0.08f},
                             .eye = {0.03f, 0.2f, 0.04f},
                             .shoulder = {0.08f, 0.04f, -0.02f},
                             .hand = {0.32f, 0.2f, -0.02f},
                             .thigh = Vector3{0.05f, -0.13f, 0},
                             .foot = {0.055f, -0.22f, 0},
                             .tail = {0, -0.12f, -0.05f},
                             .tailTip = {0, -0.16f, -0.08f}}
                        .ToRig();
    const Color fur = Lerp(DarkFur, Purple, 0.3f), web = Lerp(DarkFur, Purple, 0.75f);
    Body body(rig);
    body.Ball("Spine", {0, -0.04f, 0}, {0.115f, 0.14f, 0.105f}, fur)
        .Sides(8)
        .Paint(Region::Oval({0, -0.05f, 0.1f}, {0.075f, 0.1f, 0.07f}), Lilac);
    body.Ball("Head", {0, 0.18f, 0.02f}, {0.145f, 0.125f, 0.12f}, fur).Sides(12);
    AddEyes(body, rig, {.radius = 0.04f, .facing = {0.35f, 0.05f, 1}, .white = Yellow, .pupil = 0.55f, .sides = 8});
    body.Attach("Head", Shapes::Ellipsoid({0.024f, 0.017f, 0.018f}, 5).Move({0, 0.165f, 0.14f}).Paint(Pink));
    body.Attach("Jaw", Shapes::Ellipsoid({0.05f, 0.02f, 0.025f}, 6).Move({0, 0.12f, 0.108f}).Paint(Mouth));
    body.BothSides([&] {
        body.Attach("Head", Spike({0.028f, 0.134f, 0.13f}, {0, -0.05f, 0}, 0.013f, White));
        const Shape ear =
            Spike({}, {0, 0.2f, 0}, 0.07f, fur) + Spike({0, 0.02f, 0.035f}, {0, 0.14f, -0.014f}, 0.04f, Pink);
        // The ear is built at the origin and moved last, so that the flattening and the tilt act
        // about its root.
        body.Attach("Head", ear.Scale({1, 1, 0.6f}).Rotate({0, 0, -22}).Move({0.075f, 0.24f, 0.02f}));
        const auto membrane = [&](const std::vector<Vector2>& outline) {
            return Shapes::Extrude(outline, 0.012f).Move({0, 0, -0.02f}).Paint(web);
        };
        const auto finger = [&](Vector3 from, Vector2 to) {
            return Shapes::Rod(from, {to, -0.02f}, 0.018f, 0.009f, 4).Paint(fur);
        };
        body.Attach(
            "UpperArmR",
            membrane(
                {{0.07f, 0.04f}, {0.32f, 0.2f}, {0.32f, -0.14f}, {0.25f, -0.07f}, {0.17f, -0.07f}, {0.07f, -0.14f}}) +
                finger(rig["UpperArmR"], {0.32f, 0.2f}) + finger(rig["HandR"], {0.32f, -0.14f}));
        // Both wing panels share the edge at x = 0.32, straight below the hand joint and at its
        // depth. The clips turn the hand about the upright axis only, so that edge stays put and
        // no gap opens when the wing folds. Moving the joint or the edge alone would break this.
        body.Attach("HandR", membrane({{0.32f, 0.2f},
                                       {0.66f, 0.12f},
                                       {0.57f, 0.07f},
                                       {0.53f, 0},
                                       {0.53f, -0.09f},
                                       {0.45f, -0.04f},
                                       {0.38f, -0.06f},
                                       {0.32f, -0.14f}}) +
                                 finger(rig["HandR"], {0.66f, 0.12f}) + finger(rig["HandR"], {0.53f, -0.09f}));
        body.Attach("ThighR", Shapes::Rod(rig["ThighR"], rig["FootR"], 0.016f, 0.024f, 4).Paint(Black));
    });
    return Resized({rig, body.Finish(), batStates()}, 0.46f);
}

} // namespace Keldor::Creatures
