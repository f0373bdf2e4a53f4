/*
 * Builds two sharks and three fish. Swimming is a wave of turns along the backbone, made by stroke
 * and put into clips by swimmerStates. A fish fills in a FishLook, from which fishRig places the
 * joints and addFish the shapes, and fish then runs the modelling code twice, for a near and a far
 * mesh. The sharks share addSharkHead and addSharkFin, but the standing one gets its clips from
 * Fighter. Trunks and heads must be in the body before code asks SurfaceAt where the skin is.
 */
#include "content/creatures/Anatomy.h"

namespace Keldor::Creatures {
namespace {

using namespace Palette;

constexpr float WetGloss = 0.35f;
const Color SharkBlue = Lerp(Denim, Steel, 0.3f);

// The wave runs backwards and grows: the hips peak at phase 90, the tail at 140 and its tip at
// 200, with swings of 4, 17 and 26 degrees. The head turns half a cycle apart from the hips, which
// steadies the snout. Effort scales the angles and not the tempo: at 0.5 the tip swings 13
// degrees.
Pose stroke(float phase, float effort) {
    return BothSides({{"Hips", {0, 4 * Sin(phase), 0}},
                      {"Chest", {0, 5 * Sin(phase + 150), 0}},
                      {"Head", {0, 3 * Sin(phase + 180), 0}},
                      {"Tail", {0, 17 * Sin(phase - 50), 0}},
                      {"TailTip", {0, 26 * Sin(phase - 110), 0}},
                      {"UpperArmR", {0, 8 * Cos(phase), 10 * Sin(phase)}}}) *
           effort;
}

// Returns a plain AnimatorController, so that a caller can still add states before MakeController,
// as the shark does. Idling is a weaker, slower stroke: 1.32 seconds for a fish whose stroke takes
// 0.6.
AnimatorController swimmerStates(float strokeSeconds) {
    return {{{"Idle", Cycle(strokeSeconds * 2.2f, [](float phase) { return stroke(phase, 0.5f); })},
             {"Swim", Cycle(strokeSeconds, [](float phase) { return stroke(phase, 1); })}}};
}

/// About the middle of the skull. The shark has the same head whether it swims or stands.
void addSharkHead(Body& body, const Rig& rig, Vector3 skull) {
    body.Limb({{"Head", skull, 0.4f},
               {"Head", skull + Vector3{0, 0.05f, 0.33f}, 0.33f},
               {"Head", skull + Vector3{0, 0.13f, 0.7f}, 0.1f}},
              SharkBlue)
        .Squash({1, 0.82f, 1})
        .Sides(20)
        .Paint(Region::Beyond(skull + Vector3{0, -0.04f, 0.3f}, {0, -1, 0.22f}), White)
        .Paint(Region::Oval(skull + Vector3{0, -0.25f, 0.22f}, {0.33f, 0.17f, 0.42f}), Mouth);
    // The eyes get their place from the rig, not from the skull passed here. Both sharks therefore
    // set .eye to the skull plus the same offset; another offset would leave the eyes out of line
    // with this head.
    AddEyes(body, rig, {.radius = 0.075f, .facing = {1, 0.3f, 0.7f}, .pupil = 0.55f, .frown = Navy});
    body.Limb({{"Jaw", skull + Vector3{0, -0.24f, 0}, 0.31f}, {"Jaw", skull + Vector3{0, -0.33f, 0.3f}, 0.23f}}, White)
        .Squash({1, 0.45f, 1})
        .Blend(0)
        .Sides(14)
        .Paint(Region::Oval(skull + Vector3{0, -0.17f, 0.18f}, {0.27f, 0.18f, 0.39f}), Berry);
    body.BothSides([&] {
        // Gives 11, 32, 53, 74 and 95 degrees, measured from the front of the mouth. The first
        // tooth is 22 degrees from its mirrored twin, close to the step of 21, so the row runs
        // evenly across the middle.
        for (float angle = 11; angle < 100; angle += 21) {
            // The lower teeth sit 6 degrees further round and on a smaller arc, so they close
            // inside the upper ones and between them. The rows converge towards the corners: the
            // roots are about 0.171 apart in height at 11 degrees and 0.104 at 95.
            const Vector3 upper{0.255f * Sin(angle), -0.13f - 0.0004f * angle, 0.2f + 0.33f * Cos(angle)};
            const Vector3 lower{0.22f * Sin(angle + 6), -0.31f + 0.0004f * angle, 0.2f + 0.29f * Cos(angle + 6)};
            body.Attach("Head", Spike(skull + upper, {0, -0.12f, 0}, 0.045f, White));
            body.Attach("Jaw", Spike(skull + lower, {0, 0.1f, 0}, 0.04f, White));
        }
        for (const float z : {-0.04f, 0.04f, 0.12f}) {
            // Finds the skin at this height and lifts the point 0.012 off it, so that the slit
            // follows the curve of the head.
            const auto side = [&](float y) {
                return body.SurfaceAt(skull + Vector3{0, y, z}, Vector3::Right) + Vector3{0.012f, 0, 0};
            };
            body.Attach("Head", Shapes::Tube({{side(0.13f), 0.008f}, {side(0.04f), 0.018f}, {side(-0.05f), 0.008f}},
                                             {.sides = 4, .steps = 1, .ends = Shapes::Ends::Flat})
                                    .Paint(Navy));
        }
    });
}

/// A fleshy fin that sweeps to a point.
void addSharkFin(Body& body, std::string_view bone, Vector3 root, Vector3 middle, Vector3 tip, float width) {
    // The squash thins the fin from side to side, so this suits fins that stand in the middle
    // plane, with x = 0. A width of 0.3 gives a half-thickness of 0.09 at the root.
    body.Limb({{bone, root, width}, {bone, middle, width * 0.58f}, {bone, tip, width * 0.12f}}, SharkBlue)
        .Squash({0.3f, 1, 1})
        .Sides(8);
}

/// How finely a fish is made. Near is for the catch and the grill; far is for a school across the water, where a fish
/// is a few dozen pixels long and its eye a few.
struct Detail {
    int trunkSides, eyeSides, mouthSides, mouthTubeSides, finSides;
    bool glints; ///< Glints in the eyes are smaller than a pixel from afar.
};
constexpr Detail Near{10, 10, 6, 4, 6, true}, Far{6, 5, 4, 3, 4, false};
/// Beyond this many of its lengths, a fish spans less than a fifth of the screen's width.
constexpr float FarDistance = 8;

struct FishLook {
    float height, width; ///< Halves, for a fish that is 1 long.
    float headRadius;    ///< As a share of the height.
    Color back, belly, fins;
    // Corners as z and y. The first and last must lie lower than the back, so that the fin's foot
    // is buried: 0.1 and 0.09 for the trout, whose half height is 0.13.
    std::vector<Vector2> dorsalFin;
    // The tail's tips are at -0.53, so the trout's -0.46 cuts a fork 0.07 deep, while the
    // catfish's -0.57 rounds the edge outwards.
    float tailNotch; ///< Where the middle of the tail's edge lies: further forward forks it.
};

Rig fishRig(const FishLook& look) {
    // The shoulder lies at 0.65 of the half width, which hides the fin's root inside the flank,
    // and the hand, where the fin ends, is 0.1 outside it.
    return Skeleton{.hips = {},
                    .chest = {0, 0, 0.14f},
                    .head = {0, 0, 0.24f},
                    .jaw = {0, -0.03f, 0.36f},
                    .eye = {0, look.height * 0.26f, 0.32f},
                    .shoulder = {look.width * 0.65f, -0.04f, 0.2f},
                    .hand = {look.width + 0.1f, -0.1f, 0.04f},
                    .tail = {0, 0, -0.1f},
                    .tailTip = {0, 0, -0.29f}}
        .ToRig();
}

/// Gives the trunk, for the kind's own belly and markings.
Body::Volume& addFish(Body& body, const Rig& rig, const FishLook& look, const Detail& detail) {
    const float h = look.height;
    // Setting the head's centre one radius behind 0.47 keeps the nose at 0.47 for any look: the
    // trout's radius of 0.0806 puts the centre at 0.3894. With the tail's tips at -0.53, the fish
    // is 1 long. The squash turns the half height into the half width: 0.13 * (0.09 / 0.13) =
    // 0.09.
    Body::Volume& trunk = body.Limb({{"Head", {0, 0, 0.47f - h * look.headRadius}, h * look.headRadius},
                                     {"Chest", h},
                                     {"Tail", h * 0.76f},
                                     {"TailTip", h * 0.27f}},
                                    look.back)
                              .Squash({look.width / h, 1, 1})
                              .Sides(detail.trunkSides);
    AddEyes(body, rig,
            {.radius = 0.048f, .facing = {1, 0.4f, 0.3f}, .sides = detail.eyeSides, .glints = detail.glints});
    // The ring is turned to face forward before it is scaled, so the first factor widens the
    // mouth. It follows the build: 2.04 for the broad catfish, about 0.87 for the narrow perch.
    body.Attach("Jaw", Shapes::Torus(0.026f, 0.014f, detail.mouthSides, detail.mouthTubeSides)
                           .Rotate({90, 0, 0})
                           .Scale({look.width / h * 1.7f, 0.8f, 1})
                           .Move({0, -0.02f, 0.465f})
                           .Paint(Lerp(look.belly, Coral, 0.6f)));
    body.Attach("Hips", Fin(look.dorsalFin, 0.014f, look.fins));
    body.Attach("Tail", Fin({{-0.08f, -h * 0.6f}, {-0.2f, -h * 0.6f - 0.08f}, {-0.21f, -h * 0.3f}}, 0.014f, look.fins));
    body.Attach("TailTip", Fin({{-0.28f, 0.03f},
                                {-0.42f, 0.13f},
                                {-0.53f, 0.15f},
                                {look.tailNotch, 0},
                                {-0.53f, -0.15f},
                                {-0.42f, -0.13f},
                                {-0.28f, -0.03f}},
                               0.016f, look.fins));
    body.BothSides([&] {
        body.Attach("UpperArmR", Blade(rig["UpperArmR"], rig["HandR"], 0.1f, look.fins, {0.5f, 1, 0}, detail.finSides));
    });
    // Callers paint this volume after the eyes, mouth and fins were added, so the reference has to
    // stay valid through those calls.
    return trunk;
}

/// `addBody` models the fish at the detail that it is given.
Species fish(const Rig& rig, const std::function<void(Body&, const Detail&)>& addBody) {
    constexpr float Length = 0.6f;
    // Each detail starts from an empty Body, so addBody runs twice and must not carry anything
    // over from one run to the next.
    const auto meshAt = [&](const Detail& detail) {
        Body body(rig);
        addBody(body, detail);
        return body.Finish();
    };
    return Resized({rig, meshAt(Near), MakeController(swimmerStates(0.6f)), {}, WetGloss, meshAt(Far), FarDistance},
                   Length);
}

} // namespace

Species MakeShark() {
    const Vector3 skull{0, 0, 0.6f};
    const Rig rig = Skeleton{.hips = {0, 0, -0.1f},
                             .chest = {0, 0, 0.25f},
                             .head = {0, 0, 0.5f},
                             .jaw = {0, -0.2f, 0.55f},
                             .eye = skull + Vector3{0.05f, 0.1f, 0.25f},
                             .shoulder = {0.3f, -0.16f, 0.25f},
                             .hand = {0.85f, -0.36f, -0.12f},
                             .tail = {0, 0, -0.5f},
                             .tailTip = {0, 0.03f, -1.1f}}
                        .ToRig();
    Body body(rig, 0.85f);
    // The shark does not go through Resized and keeps its modelled size: the snout ends near z =
    // 1.4 and the tail near -1.66, a little over 3 long.
    body.Limb({{"Neck", 0.4f}, {"Hips", 0.41f}, {"Tail", 0.31f}, {"TailTip", 0.11f}}, SharkBlue)
        .Squash({1, 0.95f, 1})
        .Sides(16)
        .Paint(Region::Below(-0.11f), White);
    addSharkHead(body, rig, skull);
    addSharkFin(body, "Hips", {0, 0.3f, 0.08f}, {0, 0.62f, -0.06f}, {0, 0.9f, -0.34f}, 0.3f);
    addSharkFin(body, "TailTip", {0, 0.05f, -1.14f}, {0, 0.34f, -1.36f}, {0, 0.62f, -1.66f}, 0.17f);
    addSharkFin(body, "TailTip", {0, 0, -1.14f}, {0, -0.2f, -1.3f}, {0, -0.38f, -1.5f}, 0.15f);
    addSharkFin(body, "Tail", {0, 0.17f, -0.7f}, {0, 0.27f, -0.76f}, {0, 0.35f, -0.86f}, 0.09f);
    body.BothSides([&] {
        body.Limb({{"UpperArmR", 0.23f}, {"ForearmR", {0.6f, -0.26f, 0.14f}, 0.16f}, {"HandR", 0.035f}}, SharkBlue)
            .Squash({1, 0.3f, 1})
            .Sides(8);
    });

    AnimatorController states = swimmerStates(1);
    // The gape goes from 0 to 1 and back once in the clip, so the jaw opens up to 42 degrees while
    // the head tips back up to 16. The state has to be added before the controller is moved away
    // below.
    states.states.push_back({"Attack", Cycle(0.55f, [](float phase) {
                                 const float gape = 0.5f + 0.5f * Sin(phase);
                                 return stroke(phase, 1.2f) + Pose{{"Head", {-16, 0, 0}}, {"Jaw", {42, 0, 0}}} * gape;
                             })});
    return {rig, body.Finish(), MakeController(std::move(states)), {}, WetGloss};
}

Species MakeStandingShark() {
    const Vector3 skull{0, 1.68f, 0.12f};
    const Rig rig = Skeleton{.hips = {0, 0.62f, -0.04f},
                             .chest = {0, 1.14f, -0.04f},
                             .head = {0, 1.5f, 0},
                             .jaw = {0, 1.48f, 0.1f},
                             .eye = skull + Vector3{0.05f, 0.1f, 0.25f},
                             .shoulder = {0.34f, 1.2f, 0},
                             .hand = {0.74f, 0.78f, 0.02f},
                             .thigh = Vector3{0.04f, 0.3f, -0.08f},
                             .foot = {0.32f, 0.07f, 0.02f},
                             .tail = {0, 0.5f, -0.2f},
                             .tailTip = {0, 0.4f, -0.3f}}
                        .ToRig();
    Body body(rig, 0.85f);
    body.Limb({{"Hips", {0, 0.3f, -0.1f}, 0.14f},
               {"Hips", 0.3f},
               {"Spine", {0, 0.92f, 0}, 0.41f},
               {"Chest", {0, 1.2f, -0.04f}, 0.4f},
               {"Neck", {0, 1.52f, -0.03f}, 0.35f}},
              SharkBlue)
        .Sides(16)
        .Paint(Region::Oval({0, 1.15f, 0.33f}, {0.35f, 0.8f, 0.38f}), White);
    addSharkHead(body, rig, skull);
    // This fin hangs on the head, so it tilts along when the head is carried high.
    addSharkFin(body, "Head", {0, 1.6f, -0.22f}, {0, 1.95f, -0.44f}, {0, 2.36f, -0.52f}, 0.3f);
    addSharkFin(body, "Tail", {0, 0.62f, -0.28f}, {0, 0.6f, -0.4f}, {0, 0.53f, -0.5f}, 0.1f);
    body.BothSides([&] {
        body.Limb({{"UpperArmR", 0.19f}, {"ForearmR", 0.2f}, {"HandR", 0.14f}, {"HandR", {0.84f, 0.56f, 0}, 0.035f}},
                  SharkBlue)
            .Squash({0.5f, 0.8f, 1})
            .Sides(12);
        body.Limb({{"ThighR", 0.14f},
                   {"ShinR", {0.18f, 0.14f, -0.03f}, 0.17f},
                   {"FootR", 0.13f},
                   {"FootR", {0.58f, 0.03f, 0.12f}, 0.035f}},
                  SharkBlue)
            .Squash({1, 0.55f, 1})
            .Sides(8);
    });
    // It carries its big snout high and a little aside, clear of the face of whoever it faces.
    Species shark = Fighter(rig, body, 0, {{"Head", {-30, 30, 0}}});
    // The gloss is not among Fighter's arguments here, so it is set on the finished Species.
    shark.gloss = WetGloss;
    return shark;
}

Species MakeTrout() {
    const FishLook look{.height = 0.13f,
                        .width = 0.09f,
                        .headRadius = 0.62f,
                        .back = Lerp(Olive, Teal, 0.3f).Shaded(1.15f),
                        .belly = Cream,
                        .fins = Olive,
                        .dorsalFin = {{0.14f, 0.1f}, {0.06f, 0.22f}, {-0.03f, 0.2f}, {-0.06f, 0.09f}},
                        .tailNotch = -0.46f};
    const Rig rig = fishRig(look);
    return fish(rig, [&](Body& body, const Detail& detail) {
        // Later paint covers earlier paint: pink fills all below 0.02, then the belly takes what
        // is below -0.035, which leaves a pink band 0.055 high. In the other order the belly would
        // vanish.
        addFish(body, rig, look, detail).Paint(Region::Below(0.02f), Pink).Paint(Region::Below(-0.035f), look.belly);
        body.BothSides([&] {
            for (int i = 0; i < 7; ++i) {
                const Vector3 out{1, i % 2 ? 2.0f : 0.6f, 0}, at = body.SurfaceAt({0, 0, 0.2f - 0.052f * i}, out);
                // A spot must ride on the bone that moves the skin beneath it: the first four,
                // from z = 0.2 to 0.044, go to the chest and the last three to the tail. It starts
                // 0.002 under the skin and is 0.007 long, so it stands out by 0.005. Normalized is
                // needed because out is longer than 1.
                body.Attach(at.z > 0 ? "Chest" : "Tail",
                            Spike(at - out.Normalized() * 0.002f, out.Normalized() * 0.007f, 0.014f, Black));
            }
        });
    });
}

Species MakePerch() {
    const FishLook look{.height = 0.185f,
                        .width = 0.095f,
                        .headRadius = 0.52f,
                        .back = Lerp(Lime, Yellow, 0.5f),
                        .belly = Cream,
                        .fins = Ember,
                        .dorsalFin = {{0.24f, 0.12f},
                                      {0.2f, 0.29f},
                                      {0.16f, 0.23f},
                                      {0.11f, 0.32f},
                                      {0.08f, 0.24f},
                                      {0.02f, 0.3f},
                                      {0, 0.22f},
                                      {-0.07f, 0.26f},
                                      {-0.08f, 0.19f},
                                      {-0.16f, 0.2f},
                                      {-0.15f, 0.08f}},
                        .tailNotch = -0.45f};
    const Rig rig = fishRig(look);
    return fish(rig, [&](Body& body, const Detail& detail) {
        Body::Volume& trunk = addFish(body, rig, look, detail);
        // The belly is painted after the stripes, so it cuts them off at y = -0.075. Places count
        // backwards: -0.19 means z = 0.19.
        AddStripes(trunk, Vector3::Back, {-0.19f, -0.06f, 0.07f}, 0.055f, DarkLeaf, look.back);
        trunk.Paint(Region::Below(-0.075f), look.belly);
    });
}

Species MakeCatfish() {
    // Wider than it is tall, so the trunk's squash becomes 0.15 / 0.125 = 1.2. The head's radius
    // of 0.1125 makes the front nearly as thick as the middle.
    const FishLook look{.height = 0.125f,
                        .width = 0.15f,
                        .headRadius = 0.9f,
                        .back = Lerp(Iron, Purple, 0.2f),
                        .belly = Bone,
                        .fins = Flint,
                        .dorsalFin = {{0.17f, 0.1f}, {0.1f, 0.24f}, {0.04f, 0.2f}, {0.02f, 0.1f}},
                        .tailNotch = -0.57f};
    const Rig rig = fishRig(look);
    return fish(rig, [&](Body& body, const Detail& detail) {
        addFish(body, rig, look, detail).Paint(Region::Below(-0.045f), look.belly);
        const Shapes::TubeStyle whisker{.sides = 4, .steps = 2, .ends = Shapes::Ends::Flat};
        body.BothSides([&] {
            body.Attach("Head", Shapes::Tube({{{0.06f, 0.01f, 0.44f}, 0.016f},
                                              {{0.2f, 0.02f, 0.48f}, 0.013f},
                                              {{0.31f, -0.07f, 0.38f}, 0.005f}},
                                             whisker)
                                    .Paint(Black));
            // The short whiskers hang on the jaw and move with it, while the long pair stays with
            // the head.
            body.Attach("Jaw", Shapes::Tube({{{0.04f, -0.06f, 0.43f}, 0.012f},
                                             {{0.1f, -0.11f, 0.47f}, 0.01f},
                                             {{0.14f, -0.18f, 0.43f}, 0.004f}},
                                            whisker)
                                   .Paint(Black));
        });
    });
}

} // namespace Keldor::Creatures
