/*
 * Builds the crocodile, walking and standing, and the dog, the rabbit and the crab. Gait functions
 * turn a phase in degrees into a Pose, and the Make functions wrap them in clips, so that one gait
 * can serve several animals or speeds: bound carries both dog and rabbit, and crawl is the
 * crocodile's walk and its run. Gaits describe the right limbs and leave the left ones to
 * BothSides or Alternating. Models are built from the trunk outwards, because plates on the back
 * are placed by asking the body where its surface is.
 */
#include "content/creatures/Anatomy.h"

namespace Keldor::Creatures {
namespace {

using namespace Palette;

const Color CrocodileGreen = Lerp(Leaf, Olive, 0.25f), CrocodileBelly = Lerp(Sprout, FlameCore, 0.75f);

// The tip follows 70 degrees behind the tail, so the tail bends as it swings instead of turning
// like a stick.
Pose wag(float phase, float degrees) {
    return {{"Tail", {0, degrees * Sin(phase), 0}}, {"TailTip", {0, degrees * Sin(phase - 70), 0}}};
}

Pose lookAbout(float phase) {
    // The phase is multiplied by whole numbers, so breathing, nods and ear flicks all close with
    // the clip. The ears are posed one by one, three flicks on the right and two on the left with
    // opposite signs, because BothSides would twitch them together.
    return Blink(phase) + Pose{{"Chest", {}, {}, Vector3::All(1 + 0.015f * Sin(2 * phase))},
                               {"Head", {2 * Sin(2 * phase), 12 * Sin(phase), 5 * Cos(phase)}},
                               {"EarR", {0, 0, -9 * Lift(3 * phase)}},
                               {"EarL", {0, 0, 9 * Lift(2 * phase)}}};
}

/// Diagonal legs step together.
Pose trot(float phase) {
    // Front and hind legs of a side swing in opposite senses, and the other side runs half a cycle
    // apart, which pairs the diagonals: at phase 90 the right arm is at -28 and the left thigh at
    // -26. The offsets of 90 bend a forearm or shin while its leg swings forward and keep it
    // straight while the leg pushes back, so that the foot clears the ground.
    const auto side = [](float at) {
        return Pose{{"UpperArmR", {-28 * Sin(at), 0, 0}},
                    {"ForearmR", {35 * Lift(at + 90), 0, 0}},
                    {"ThighR", {26 * Sin(at), 0, 0}},
                    {"ShinR", {28 * Lift(at - 90), 0, 0}}};
    };
    // The body bobs at twice the phase, once for each diagonal pair of legs that steps.
    return Alternating(phase, side) + wag(phase, 16) +
           BothSides({{"Hips", {0, 0, 2 * Sin(phase)}, {0, 0.012f * Cos(2 * phase), 0}},
                      {"Head", {3 * Sin(2 * phase), 0, 0}},
                      {"EarR", {0, 0, 8 * Sin(2 * phase)}}});
}

/// Both hind legs push off at phase 0; it is in the air for the first half.
Pose bound(float phase, float height) {
    // Lift is above zero in the first half of the cycle only, so the jump and the turn of the feet
    // vanish while the animal is on the ground. The arms and thighs swing on through both halves
    // to gather the legs for the next leap.
    const float air = Lift(phase);
    return BothSides({{"Hips", {-13 * Sin(phase + 70), 0, 0}, {0, height * air + 0.02f, 0}},
                      {"Head", {9 * Sin(phase + 60), 0, 0}},
                      {"EarR", {-14 - 20 * Sin(phase), 0, 0}},
                      {"UpperArmR", {-42 * Sin(phase - 20), 0, 0}},
                      {"ThighR", {14 + 36 * Sin(phase + 20), 0, 0}},
                      {"FootR", {30 * air, 0, 0}},
                      {"Tail", {15 * Cos(phase), 0, 0}}});
}

Pose feed(float phase) {
    // The steady parts of chest, neck and head add up to 8 + 20 + 14 = 42 degrees downwards, and
    // the head nods 7 either way about that. The jaw opens at the same double rate, so there are
    // two bites in a clip.
    return wag(phase, 14) + BothSides({{"Chest", {8, 0, 0}},
                                       {"UpperArmR", {-14, 0, 0}},
                                       {"Neck", {20, 0, 0}},
                                       {"Head", {14 + 7 * Sin(2 * phase), 0, 0}},
                                       {"Jaw", {16 * Lift(2 * phase), 0, 0}},
                                       {"EarR", {-18, 0, 4 * Sin(phase)}}});
}

/// Legs that stick out sideways row about the upright axis, and the whole body snakes.
Pose crawl(float phase) {
    // The hand and foot turn against their limb and cancel much of its motion: the arm's 30
    // degrees of rowing less the hand's 24 leaves 6, so the foot keeps pointing ahead. The limb is
    // raised only while it reaches forward, by the same offsets of 90 as in trot.
    const auto side = [](float at) {
        return Pose{{"UpperArmR", {0, -30 * Sin(at), 20 * Lift(at + 90)}},
                    {"HandR", {0, 24 * Sin(at), -14 * Lift(at + 90)}},
                    {"ThighR", {0, 28 * Sin(at), 20 * Lift(at - 90)}},
                    {"FootR", {0, -22 * Sin(at), -14 * Lift(at - 90)}}};
    };
    // Hips, chest and head turn by 6, -12 and 7 degrees, which add up to 1, so the body snakes
    // while the snout stays nearly on course.
    return Alternating(phase, side) + wag(phase + 120, 16) +
           Pose{
               {"Hips", {0, 6 * Sin(phase), 0}}, {"Chest", {0, -12 * Sin(phase), 0}}, {"Head", {0, 7 * Sin(phase), 0}}};
}

/// About the middle of the skull. The crocodile has the same head whether it crawls or stands.
void addCrocodileHead(Body& body, const Rig& rig, Vector3 skull) {
    const auto at = [skull](float x, float y, float z) { return skull + Vector3{x, y, z}; };
    body.Ball("Head", skull, {0.3f, 0.23f, 0.3f}, CrocodileGreen).Sides(14);
    // Fills the back of the mouth, so that a dark throat shows when the jaw drops away from the
    // head.
    body.Attach("Head", Shapes::Ellipsoid({0.17f, 0.13f, 0.15f}, 8).Move(at(0, -0.14f, 0.17f)).Paint(Mouth));
    body.Limb({{"Head", at(0, 0, 0.15f), 0.25f},
               {"Head", at(0, -0.01f, 0.48f), 0.185f},
               {"Head", at(0, 0, 0.7f), 0.195f}},
              CrocodileGreen)
        .Squash({1, 0.52f, 1})
        .Sides(12)
        .Paint(Region::Oval(at(0, -0.13f, 0.45f), {0.15f, 0.08f, 0.42f}), Mouth);
    body.BothSides([&] { body.Ball("Head", at(0.14f, 0.22f, 0.04f), 0.115f, CrocodileGreen).Sides(8); });
    // The eyes take their place from the rig. Both crocodiles set .eye and .jaw to the skull plus
    // the same offsets, which puts the eyes on the two bumps above and the hinge behind the snout.
    // Change the offsets in both rigs together with this head.
    AddEyes(body, rig,
            {.radius = 0.078f,
             .facing = {0.55f, 0.15f, 1},
             .white = FlameCore,
             .pupil = 0.5f,
             .frown = DarkLeaf.Shaded(0.65f)});
    body.Limb({{"Jaw", at(0, -0.15f, 0.03f), 0.26f},
               {"Jaw", at(0, -0.16f, 0.4f), 0.17f},
               {"Jaw", at(0, -0.16f, 0.67f), 0.165f}},
              CrocodileBelly)
        .Squash({1, 0.42f, 1})
        .Blend(0)
        .Sides(10)
        .Paint(Region::Oval(at(0, -0.07f, 0.42f), {0.14f, 0.07f, 0.38f}), Tongue);
    body.BothSides([&] {
        body.Ball("Head", at(0.075f, 0.085f, 0.75f), 0.055f, CrocodileGreen).Sides(6);
        body.Attach("Head", Shapes::Sphere(0.026f, 5).Move(at(0.08f, 0.105f, 0.785f)).Paint(Pupil));
        body.Attach("Head",
                    Spikes(at(0.19f, -0.04f, 0.32f), at(0.16f, -0.03f, 0.76f), 4, {0.01f, -0.12f, 0}, 0.035f, White) +
                        Spike(at(0.065f, -0.03f, 0.85f), {0, -0.11f, 0}, 0.032f, White));
    });
}

/// Two rows of plates on the back, over a stretch of the backbone.
void addScutes(Body& body, std::string_view bone, Vector3 from, Vector3 to, int count, Vector3 out, float size) {
    for (int i = 0; i < count; ++i) {
        // Plates sit in the middle of equal shares of the stretch: for a count of 3, at 1/6, 1/2
        // and 5/6. Stretches that meet end to end thus don't double a plate at the joint. The 0.35
        // leans the search to the right, and Paired adds the left row, so this must not be called
        // inside BothSides. The trunk has to be in the body already.
        const Vector3 root = body.SurfaceAt(Lerp(from, to, (i + 0.5f) / count), out + Vector3{0.35f, 0, 0});
        // The plate starts 0.03 under the skin and is longer by as much, so it stands out by size.
        // That holds while out is about 1 long, as with {0, 0.85, -0.5}, whose length is 0.986.
        body.Attach(bone, Spike(root - out * 0.03f, out * (size + 0.03f), size * 0.85f, DarkLeaf).Paired());
    }
}

void addClawedFoot(Body& body, std::string_view bone, Vector3 center) {
    // Callers put the center at a height of 0.06, which brings the sole, 0.065 lower, to the
    // ground. The claws start 0.12 ahead and are 0.12 long, so they reach 0.07 past the pad.
    body.Ball(bone, center, {0.14f, 0.065f, 0.17f}, CrocodileGreen).Sides(8);
    body.Attach(bone, Spikes(center + Vector3{-0.075f, 0, 0.12f}, center + Vector3{0.075f, 0, 0.12f}, 3,
                             {0, -0.02f, 0.12f}, 0.035f, Bone));
}

Pose scuttle(float phase) {
    Pose pose = BothSides({{"Hips", {0, 0, 3 * Sin(phase)}, {0, 0.012f * Sin(2 * phase), 0}},
                           {"UpperArmR", {0, 0, 12 + 6 * Sin(phase)}}});
    // The first entry is spelled as a pair to fix the type for the others. The lags of 0, 180 and
    // 60 keep the legs of one side from stepping together. A foot slides by the cosine and lifts
    // in the first half, so it travels from 0.035 to -0.035 in the air and back on the ground.
    for (const auto& [leg, lag] : {std::pair{"Leg1R", 0.0f}, {"Leg2R", 180.0f}, {"Leg3R", 60.0f}})
        pose += Alternating(phase + lag,
                            [leg](float at) { return Pose{{leg, {0, 0, 20 * Lift(at)}, {0.035f * Cos(at), 0, 0}}}; });
    return pose;
}

ControllerPtr crabStates() {
    const auto idle = [](float phase) {
        // The pincer's two Lift factors limit when it snaps: the second allows only the first half
        // of the cycle, and within it the first is above zero from 0 to 60 and from 120 to 180
        // degrees. So one claw snaps twice, then rests while the other takes its turn.
        return Blink(phase) + Alternating(phase, [](float at) {
                   return Pose{{"UpperArmR", {0, 0, 9 * Sin(at)}},
                               {"PincerR", {0, 0, -26 * Lift(3 * at) * Lift(at)}},
                               {"EyeR", {0, 0, 5 * Cos(at)}}};
               });
    };
    const auto eat = [](float phase) {
        // The arms take turns at the mouth, each swinging between 14 and 62 degrees, with a pincer
        // that opens for half of the cycle.
        return Alternating(phase, [](float at) {
            return Pose{{"UpperArmR", {38 + 24 * Sin(at), -24, 0}},
                        {"HandR", {10, 0, 20}},
                        {"PincerR", {0, 0, -24 * Lift(at + 90)}}};
        });
    };
    return MakeController({{{"Idle", Cycle(2.4f, idle)},
                            {"Walk", Cycle(0.45f, scuttle)},
                            {"Run", Cycle(0.22f, scuttle)},
                            {"Eat", Cycle(0.8f, eat)}}});
}

} // namespace

Species MakeCrocodile() {
    const Vector3 skull{0, 0.44f, 0.78f};
    const Rig rig = Skeleton{.hips = {0, 0.36f, -0.35f},
                             .chest = {0, 0.38f, 0.25f},
                             .head = {0, 0.42f, 0.62f},
                             .jaw = skull + Vector3{0, -0.1f, -0.08f},
                             .eye = skull + Vector3{0.14f, 0.23f, 0.04f},
                             .shoulder = {0.27f, 0.32f, 0.3f},
                             .hand = {0.56f, 0.1f, 0.36f},
                             .thigh = Vector3{0.25f, 0.32f, -0.38f},
                             .foot = {0.57f, 0.1f, -0.42f},
                             .tail = {0, 0.33f, -0.68f},
                             .tailTip = {0, 0.24f, -1.2f}}
                        .ToRig();
    // Lies beyond the last joint, so the end of the tail has no bone of its own. The trunk and the
    // last plates both use it and have to agree.
    const Vector3 tailEnd{0, 0.14f, -1.7f};
    Body body(rig, 0.8f);
    // The belly's edge is a tilted plane, not a level: it lies at y = 0.27 in the middle and falls
    // with the backbone to about 0.168 at the tail's end, where z is -1.7. A level edge at 0.27
    // would colour the whole end of the tail as belly.
    body.Limb({{"Neck", 0.28f},
               {"Chest", 0.36f},
               {"Spine", 0.39f},
               {"Hips", 0.35f},
               {"Tail", 0.25f},
               {"TailTip", 0.15f},
               {"TailTip", tailEnd, 0.035f}},
              CrocodileGreen)
        .Squash({1, 0.72f, 1})
        .Sides(12)
        .Paint(Region::Beyond({0, 0.27f, 0}, {0, -1, 0.06f}), CrocodileBelly);
    // A stretch hangs on the bone that moves it, or the plates would slide over the skin when the
    // tail wags. It needs the trunk above to be finished, and the sizes shrink towards the tip.
    addScutes(body, "Chest", {0, 0.38f, 0.5f}, rig["Spine"], 3, Vector3::Up, 0.1f);
    addScutes(body, "Hips", rig["Spine"], rig["Tail"], 3, Vector3::Up, 0.11f);
    addScutes(body, "Tail", rig["Tail"], rig["TailTip"], 3, Vector3::Up, 0.09f);
    addScutes(body, "TailTip", rig["TailTip"], tailEnd, 3, Vector3::Up, 0.065f);
    addCrocodileHead(body, rig, skull);
    body.BothSides([&] {
        body.Limb({{"UpperArmR", 0.13f}, {"ForearmR", {0.5f, 0.28f, 0.3f}, 0.11f}, {"HandR", 0.09f}}, CrocodileGreen)
            .Sides(8);
        body.Limb({{"ThighR", 0.16f}, {"ShinR", {0.5f, 0.29f, -0.33f}, 0.13f}, {"FootR", 0.095f}}, CrocodileGreen)
            .Sides(8);
        addClawedFoot(body, "HandR", {0.58f, 0.06f, 0.42f});
        addClawedFoot(body, "FootR", {0.59f, 0.06f, -0.36f});
    });

    const auto idle = [](float phase) {
        // The last factor runs from 0.1 to 1.1 and applies to the head and jaw pose alone, so the
        // mouth opens between 0.9 and 9.9 degrees and does not quite shut.
        return lookAbout(phase) * 0.5f + wag(phase, 9) +
               Pose{{"Head", {-7, 0, 0}}, {"Jaw", {9, 0, 0}}} * (0.6f + 0.5f * Sin(phase));
    };
    const auto snap = [](float rearing, float seconds) {
        const Pose raised =
            BothSides({{"Chest", {-8, 0, 0}}, {"Neck", {-10, 0, 0}}, {"UpperArmR", {8, 0, 0}}}) * rearing;
        // The jaws open over the first 70% of the clip and shut in the rest, when the loop returns
        // to its first key: 0.385 and 0.165 seconds for the attack. Rearing also sets the
        // strength: at 0 the raised pose vanishes and the jaw opens 23 degrees, at 1 it opens 46.
        // wag is called with a fixed phase of 90 to get a single pose, with the tail at 14
        // degrees.
        return Loop(seconds,
                    {{0, raised, Ease::InCubic},
                     {seconds * 0.7f,
                      raised + wag(90, 14) + Pose{{"Head", {-24, 0, 0}}, {"Jaw", {46, 0, 0}}} * (0.5f + rearing / 2)}});
    };
    return {rig, body.Finish(),
            MakeController({{{"Idle", Cycle(3.2f, idle)},
                             {"Walk", Cycle(1, crawl)},
                             {"Run", Cycle(0.45f, crawl)},
                             {"Eat", snap(0, 0.7f)},
                             {"Attack", snap(1, 0.55f)}}})};
}

Species MakeStandingCrocodile() {
    const Vector3 skull{0, 1.64f, 0.02f};
    const Rig rig = Skeleton{.hips = {0, 0.62f, 0},
                             .chest = {0, 1.12f, 0},
                             .head = {0, 1.5f, -0.02f},
                             .jaw = skull + Vector3{0, -0.1f, -0.08f},
                             .eye = skull + Vector3{0.14f, 0.23f, 0.04f},
                             .shoulder = {0.27f, 1.22f, 0},
                             .hand = {0.66f, 0.78f, 0.02f},
                             .thigh = Vector3{0.22f, 0.56f, 0},
                             .foot = {0.29f, 0.12f, 0},
                             .tail = {0, 0.5f, -0.25f},
                             .tailTip = {0, 0.2f, -0.75f}}
                        .ToRig();
    const Vector3 tailEnd{0, 0.16f, -1.3f};
    Body body(rig, 0.8f);
    Body::Volume& trunk = body.Limb({{"Hips", {0, 0.72f, 0}, 0.39f},
                                     {"Spine", {0, 0.92f, 0.01f}, 0.39f},
                                     {"Chest", {0, 1.15f, 0}, 0.33f},
                                     {"Neck", {0, 1.45f, -0.02f}, 0.24f}},
                                    CrocodileBelly)
                              .Sides(14);
    // Stripes of 0.14 at steps of 0.28 make the bands and the gaps between them equal. They have
    // to come before the green below, which covers everything outside the oval on the front and so
    // leaves the bands on the belly only.
    AddStripes(trunk, Vector3::Up, {0.62f, 0.9f, 1.18f}, 0.14f, CrocodileBelly.Shaded(0.9f), CrocodileBelly);
    trunk.Paint(!Region::Oval({0, 0.98f, 0.32f}, {0.28f, 0.62f, 0.3f}), CrocodileGreen);
    body.Limb({{"Tail", 0.26f}, {"TailTip", 0.16f}, {"TailTip", tailEnd, 0.035f}}, CrocodileGreen).Sides(10);
    addScutes(body, "Chest", {0, 1.5f, 0}, {0, 1.05f, 0}, 3, Vector3::Back, 0.1f);
    addScutes(body, "Spine", {0, 1.05f, 0}, {0, 0.72f, 0}, 2, Vector3::Back, 0.11f);
    // The direction leans up and back, since the tail slopes down from the hips here and plates
    // that pointed straight up would lie along it.
    addScutes(body, "Tail", {0, 0.42f, -0.36f}, rig["TailTip"], 2, {0, 0.85f, -0.5f}, 0.1f);
    addScutes(body, "TailTip", rig["TailTip"], tailEnd, 3, Vector3::Up, 0.07f);
    addCrocodileHead(body, rig, skull);
    body.BothSides([&] {
        body.Limb({{"UpperArmR", 0.135f}, {"ForearmR", 0.11f}, {"HandR", 0.125f}}, CrocodileGreen).Sides(10);
        body.Attach("HandR", Spikes({0.7f, 0.7f, -0.04f}, {0.7f, 0.7f, 0.08f}, 3, {0.04f, -0.12f, 0}, 0.032f, Bone));
        body.Limb({{"ThighR", 0.2f}, {"ShinR", 0.15f}, {"FootR", 0.11f}}, CrocodileGreen).Sides(8);
        addClawedFoot(body, "FootR", {0.3f, 0.06f, 0.1f});
    });
    // It carries its long snout high and a little aside, clear of the face of whoever it faces.
    return Fighter(rig, body, 0, {{"Head", {-30, 30, 0}}});
}

Species MakeDog() {
    const Rig rig = Skeleton{.hips = {0, 0.44f, -0.22f},
                             .chest = {0, 0.46f, 0.14f},
                             .head = {0, 0.68f, 0.28f},
                             .jaw = {0, 0.68f, 0.42f},
                             .eye = {0.04f, 0.83f, 0.36f},
                             .ear = Vector3{0.17f, 0.93f, 0.3f},
                             .shoulder = {0.115f, 0.4f, 0.17f},
                             .hand = {0.12f, 0.08f, 0.18f},
                             .thigh = Vector3{0.115f, 0.41f, -0.25f},
                             .foot = {0.13f, 0.08f, -0.28f},
                             .tail = {0, 0.53f, -0.35f},
                             .tailTip = {0, 0.64f, -0.47f}}
                        .ToRig();
    const Color coat = Lerp(Copper, Honey, 0.45f);
    Body body(rig, 0.8f);
    body.Limb({{"Hips", 0.18f}, {"Spine", 0.18f}, {"Chest", 0.205f}}, coat)
        .Paint(Region::Oval({0, 0.36f, 0.3f}, {0.11f, 0.22f, 0.3f}), Cotton);
    body.Limb({{"Neck", {0, 0.54f, 0.2f}, 0.145f}, {"Neck", {0, 0.68f, 0.28f}, 0.13f}}, coat).Sides(10);
    body.Ball("Head", {0, 0.79f, 0.33f}, {0.215f, 0.195f, 0.195f}, coat)
        .Sides(16)
        .Paint(Region::Oval({0, 0.78f, 0.5f}, {0.04f, 0.22f, 0.14f}), Cotton);
    AddEyes(body, rig, {.radius = 0.05f, .facing = {0.38f, 0.1f, 1}, .pupil = 0.74f});
    body.Ball("Head", {0, 0.73f, 0.52f}, {0.11f, 0.075f, 0.125f}, Cotton).Blend(0).Sides(12);
    body.Ball("Head", {0, 0.765f, 0.635f}, {0.048f, 0.035f, 0.033f}, Pupil).Blend(0).Sides(8);
    body.Ball("Jaw", {0, 0.655f, 0.49f}, {0.08f, 0.035f, 0.105f}, Cotton).Blend(0).Sides(8);
    body.Attach("Jaw", Blade({0, 0.69f, 0.5f}, {0, 0.625f, 0.65f}, 0.08f, Tongue, Vector3::Up, 8));
    // The tilt of 32 degrees follows the neck, which leans forward by about 30. The ring's inner
    // radius is 0.12, less than the neck's 0.13 to 0.145, so the collar sinks into the coat and
    // shows no gap.
    body.Attach("Neck", Shapes::Torus(0.148f, 0.028f, 12, 5).Rotate({32, 0, 0}).Move({0, 0.61f, 0.24f}).Paint(Red) +
                            Shapes::Sphere(0.034f, 6).Move({0, 0.5f, 0.385f}).Paint(Gold));
    body.Limb({{"Tail", 0.05f}, {"TailTip", 0.055f}, {"TailTip", {0, 0.79f, -0.46f}, 0.025f}}, coat)
        .Sides(8)
        .Paint(Region::Above(0.71f), Cotton);
    body.BothSides([&] {
        // The ear hangs from its joint down to y = 0.73, and the squash thins it from side to
        // side, so it lies as a flap along the head.
        body.Limb({{"EarR", 0.055f}, {"EarR", {0.235f, 0.86f, 0.3f}, 0.08f}, {"EarR", {0.255f, 0.73f, 0.31f}, 0.075f}},
                  DarkBark)
            .Squash({0.45f, 1, 1})
            .Blend(0)
            .Sides(8);
        body.Limb({{"UpperArmR", 0.085f}, {"ForearmR", 0.064f}, {"HandR", 0.058f}}, coat)
            .Sides(8)
            .Paint(Region::Below(0.15f), Cotton);
        body.Limb({{"ThighR", 0.11f}, {"ShinR", 0.07f}, {"FootR", 0.058f}}, coat)
            .Sides(8)
            .Paint(Region::Below(0.15f), Cotton);
        // Paws have to reach the ground: the center at 0.048 less the half height of 0.05 ends
        // just below 0.
        body.Ball("HandR", {0.12f, 0.048f, 0.205f}, {0.07f, 0.05f, 0.09f}, Cotton).Sides(8);
        body.Ball("FootR", {0.13f, 0.048f, -0.255f}, {0.07f, 0.05f, 0.09f}, Cotton).Sides(8);
    });

    const auto idle = [](float phase) {
        // The tail wags six times in a clip. It turns about the forward axis, because it stands up
        // and would hardly move from side to side if it turned about the upright one. The jaw
        // pants at the same rate and keeps at least 5 degrees open.
        return lookAbout(phase) + Pose{{"Tail", {0, 0, 24 * Sin(6 * phase)}}, {"Jaw", {9 + 4 * Sin(6 * phase), 0, 0}}};
    };
    const ControllerPtr states =
        MakeController({{{"Idle", Cycle(2.6f, idle)},
                         {"Walk", Cycle(0.55f, trot)},
                         {"Run", Cycle(0.38f, [](float phase) { return bound(phase, 0.08f); })},
                         {"Eat", Cycle(0.8f, feed)}}});
    return Resized({rig, body.Finish(), states}, 0.72f);
}

Species MakeRabbit() {
    const Rig rig = Skeleton{.hips = {0, 0.26f, -0.12f},
                             .chest = {0, 0.3f, 0.08f},
                             .head = {0, 0.44f, 0.18f},
                             .jaw = {0, 0.44f, 0.33f},
                             .eye = {0.03f, 0.56f, 0.26f},
                             .ear = Vector3{0.075f, 0.66f, 0.19f},
                             .shoulder = {0.085f, 0.24f, 0.15f},
                             .hand = {0.085f, 0.05f, 0.19f},
                             .thigh = Vector3{0.14f, 0.2f, -0.13f},
                             .foot = {0.18f, 0.05f, -0.16f},
                             .tail = {0, 0.24f, -0.32f},
                             .tailTip = {0, 0.26f, -0.4f}}
                        .ToRig();
    const Color coat = Lerp(Cotton, LightFur, 0.4f);
    Body body(rig, 0.8f);
    body.Limb({{"Hips", 0.235f}, {"Chest", 0.18f}}, coat).Sides(14);
    body.Ball("Neck", rig["Neck"], 0.14f, coat).Sides(8);
    body.Ball("Head", {0, 0.53f, 0.23f}, {0.19f, 0.17f, 0.185f}, coat).Sides(16);
    // With the white in the pupil's colour and the pupil at 0.9, the eye looks dark all over.
    AddEyes(body, rig, {.radius = 0.046f, .facing = {0.62f, 0.08f, 1}, .white = Pupil, .pupil = 0.9f});
    body.Attach("Head", Shapes::Ellipsoid({0.03f, 0.022f, 0.02f}, 6).Move({0, 0.51f, 0.43f}).Paint(Tongue));
    body.Attach("Jaw", Shapes::RoundedBox({0.045f, 0.055f, 0.014f}, 0.005f, 1).Move({0, 0.42f, 0.405f}).Paint(White));
    body.Ball("Tail", {0, 0.26f, -0.38f}, 0.09f, White).Blend(0).Sides(10);
    body.BothSides([&] {
        body.Ball("Head", {0.042f, 0.47f, 0.385f}, {0.058f, 0.045f, 0.048f}, White).Blend(0).Sides(8);
        body.Limb({{"EarR", 0.042f}, {"EarR", {0.115f, 0.86f, 0.16f}, 0.07f}, {"EarR", {0.15f, 1, 0.14f}, 0.04f}}, coat)
            .Squash({1, 1, 0.5f})
            .Sides(8);
        // The pink lining is a separate blade on the ear's front, hung on the same bone so that it
        // follows each flick.
        body.Attach("EarR", Blade({0.088f, 0.71f, 0.212f}, {0.148f, 1, 0.172f}, 0.085f, Pink, Vector3::Forward, 8));
        for (const float rise : {0.02f, -0.025f})
            body.Attach("Head", Spike({0.08f, 0.475f, 0.4f}, {0.17f, rise, 0}, 0.006f, Grey));
        body.Limb({{"UpperArmR", 0.06f}, {"HandR", 0.048f}, {"HandR", {0.085f, 0.045f, 0.23f}, 0.045f}}, coat).Sides(8);
        body.Ball("ThighR", {0.17f, 0.165f, -0.11f}, {0.11f, 0.15f, 0.16f}, coat).Blend(0.02f).Sides(10);
        body.Ball("FootR", {0.185f, 0.05f, -0.04f}, {0.07f, 0.055f, 0.16f}, coat).Sides(8);
    });

    const auto idle = [](float phase) {
        return lookAbout(phase) + wag(4 * phase, 8) + Pose{{"Jaw", {5 * Sin(6 * phase), 0, 0}}};
    };
    // The walk is the run's leap played slower and scaled to 0.7 as a whole, which shrinks the leg
    // swings as well as the jump: a height of 0.34 becomes 0.238, against 0.32 when running.
    const ControllerPtr states =
        MakeController({{{"Idle", Cycle(2.8f, idle)},
                         {"Walk", Cycle(0.5f, [](float phase) { return bound(phase, 0.34f) * 0.7f; })},
                         {"Run", Cycle(0.32f, [](float phase) { return bound(phase, 0.32f); })},
                         {"Eat", Cycle(0.6f, feed)}}});
    return Resized({rig, body.Finish(), states}, 0.58f);
}

Species MakeCrab() {
    // Written by hand, because a crab needs bones for its pincers and three legs a side. The
    // pincer is a child of the hand and the hand of the arm, so the claw follows the arm and can
    // still snap.
    const Rig rig{{"Hips", "", {0, 0.22f, 0}},
                  {"EyeR", "Hips", {0.1f, 0.44f, 0.13f}},
                  {"UpperArmR", "Hips", {0.22f, 0.22f, 0.12f}},
                  {"HandR", "UpperArmR", {0.39f, 0.32f, 0.24f}},
                  {"PincerR", "HandR", {0.43f, 0.44f, 0.28f}},
                  {"Leg1R", "Hips", {0.24f, 0.18f, 0.05f}},
                  {"Leg2R", "Hips", {0.25f, 0.18f, -0.04f}},
                  {"Leg3R", "Hips", {0.21f, 0.18f, -0.12f}}};
    const Color shell = Lerp(Red, Ember, 0.5f);
    Body body(rig, 0.8f);
    body.Ball("Hips", rig["Hips"], {0.3f, 0.145f, 0.23f}, shell)
        .Sides(16)
        .Paint(Region::Below(0.17f), Lerp(Cream, Coral, 0.25f));
    body.Attach("Hips",
                Shapes::Tube(
                    {{{-0.07f, 0.25f, 0.218f}, 0.011f}, {{0, 0.215f, 0.23f}, 0.014f}, {{0.07f, 0.25f, 0.218f}, 0.011f}},
                    {.sides = 4, .steps = 3})
                    .Paint(Mouth));
    body.BothSides([&] {
        body.Limb({{"Hips", {0.085f, 0.3f, 0.11f}, 0.028f}, {"Hips", rig["EyeR"], 0.022f}}, shell).Sides(6);
        body.Attach("EyeR", Shapes::Ellipsoid({0.064f, 0.072f, 0.05f}, 10).Move(rig["EyeR"]).Paint(shell) +
                                Eyeball(rig["EyeR"] + Vector3{0, 0, 0.03f}, {.radius = 0.058f}));
        body.Limb({{"UpperArmR", 0.045f}, {"UpperArmR", {0.35f, 0.23f, 0.19f}, 0.04f}, {"HandR", 0.045f}}, shell)
            .Sides(6);
        body.Limb({{"HandR", {0.4f, 0.39f, 0.27f}, 0.105f},
                   {"HandR", {0.345f, 0.52f, 0.3f}, 0.06f},
                   {"HandR", {0.36f, 0.63f, 0.32f}, 0.014f}},
                  shell)
            .Squash({1, 1, 0.75f})
            .Sides(10);
        // Only this half of the claw moves; the other belongs to HandR. It lies on the outer side
        // of the fixed half, so the negative turns about z in crabStates swing its tip outwards
        // and open the claw.
        body.Limb({{"PincerR", {0.46f, 0.43f, 0.28f}, 0.055f},
                   {"PincerR", {0.5f, 0.53f, 0.3f}, 0.042f},
                   {"PincerR", {0.455f, 0.62f, 0.32f}, 0.012f}},
                  Coral)
            .Blend(0)
            .Sides(8);
        // The leg bends near its joint's height and then drops by 0.17 from 0.18 to a foot at
        // 0.01. The spreads fan the feet out to z = 0.11, -0.08 and -0.26, wider than the joints,
        // which keeps the legs apart.
        for (const auto& [leg, spread] : {std::pair{"Leg1R", 0.06f}, {"Leg2R", -0.04f}, {"Leg3R", -0.14f}})
            body.Limb({{leg, 0.038f},
                       {leg, rig[leg] + Vector3{0.15f, 0.01f, spread * 0.7f}, 0.036f},
                       {leg, rig[leg] + Vector3{0.23f, -0.17f, spread}, 0.013f}},
                      shell)
                .Sides(6);
    });
    return Resized({rig, body.Finish(), crabStates(), {}, 0.3f}, 0.56f);
}

} // namespace Keldor::Creatures
