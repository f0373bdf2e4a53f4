/*
 * Gives the castaway an animation clip for each HomePlayer::AnimationType and gathers them in one
 * shared controller. Clips come about in two ways: Cycle works out a stance from a phase, while
 * Loop and Once go between key stances at given times. Many stances are small changes to another
 * one, and Flipped gives the same stance for the other side. CampController asks clipFor for the
 * clip of each type, names the state after the type and sends clips that do not loop on to Idle.
 * This happens on its first call, and later calls get the same controller.
 */
#include "content/characters/HumanClips.h"
#include "content/characters/Stance.h"
#include "day/camp/HomePlayer.h"
#include "engine/core/Enum.h"

namespace Keldor::Human {
namespace {

using On = Hand::On;

// Directions in which an elbow points: x is outwards, y up and z forwards. Since x counts outwards
// on either side, one constant can serve the right and the left, as OnHip and Wide do.
constexpr Vector3 ElbowOut{1, -0.2f, -0.2f}, ElbowDown{0.4f, -1, 0.1f}, ElbowBack{0.5f, 0, -1};
constexpr Hand OnHip{{0.235f, 0.8f, 0.03f}, 0.9f, {}, On::Chest, ElbowOut};
constexpr Hand OnBelly{{0.14f, 0.91f, 0.185f}, 0.1f, {-25, 0, -30}, On::Chest, {1, -0.8f, 0}};
constexpr Hand Limp{{0.3f, 0.68f, 0.08f}};
constexpr Hand Overhead{{0.36f, 1.49f, 0.03f}, 0.1f, {}, On::Chest, ElbowOut};
constexpr Hand AtBrow{{0.24f, 1.54f, 0.19f}, 0, {0, 60, -62}, On::Head, {1, -0.4f, 0.2f}};
constexpr Foot Wide{{0.21f, 0.085f, 0}, {0, 20, 0}, 0.3f};
constexpr Foot Outstretched{{0.2f, 0.085f, 0.5f}, {-65, 15, 0}, 0.1f};
constexpr Foot Knelt{{0.12f, 0.11f, -0.27f}, {125, 0, 0}, 0.1f};
/// The shift of the hips that sits him on the ground.
constexpr Vector3 Seated{0, -0.54f, 0};

// Shifts a copy of the hand and keeps its fist, turn and elbow, so that one constant can serve
// several poses.
Hand moved(Hand hand, Vector3 offset) {
    hand.place += offset;
    return hand;
}

// Sine and cosine of the same angle lead the hand round an ellipse three times per cycle of 2.4,
// so once in 0.8. Multiples of the phase must be whole here and in the other cycles, or the clip
// would jump where it starts again.
ClipPtr rubbingBelly() {
    return Cycle(2.4f, [](float phase) -> Stance {
        return {.shift = {0, -0.02f, 0},
                .trunk = {7, 0, Sin(phase) * 3},
                .head = {12 + Cos(phase) * 9, 0, Sin(phase) * 6},
                .right = moved(OnBelly, {Cos(3 * phase) * 0.035f, Sin(3 * phase) * 0.04f, 0.01f}),
                .face = Faces::Glum};
    });
}

// Two equal keys in a row hold a stance: the ache rests until 0.6, then the cramp comes on within
// 0.3. The cramp is twisted by 10 and its head tilted by 8, so the flipped copy at 1.4 makes him
// writhe to the other side. After 1.9 the loop has 1.1 left to return to the ache.
ClipPtr doubledUp() {
    const Stance ache = Even({.shift = {0, -0.03f, 0}, .trunk = {6, 0, 0}, .right = OnBelly, .face = Faces::Glum});
    Stance cramp = Even({.shift = {0, -0.14f, -0.08f},
                         .hips = {16, 0, 0},
                         .trunk = {24, 10, 0},
                         .head = {-26, 0, 8},
                         .right = OnBelly,
                         .rightFoot = {.splay = -0.25f},
                         .face = Faces::Hurt});
    return Loop(3, {{0, ache}, {0.6f, ache}, {0.9f, cramp, Ease::OutQuad}, {1.4f, Flipped(cramp)}, {1.9f, cramp}});
}

// Max cuts off the lower half of the sine, so the belly hand is pushed out by up to 0.05 four
// times a cycle and rests in between. The left hand is held to the ground, so it stays put while
// the trunk sways.
ClipPtr faintWithHunger() {
    return Cycle(3, [](float phase) -> Stance {
        return {.shift = Seated,
                .hips = {-22, 0, 0},
                .trunk = {4, 0, Sin(phase) * 4},
                .head = {4 + Cos(phase) * 10, 0, Sin(phase) * 12},
                .right = moved(OnBelly, {0, 0.03f, 0.01f + Max(0.0f, Sin(4 * phase)) * 0.05f}),
                .left = {{0.3f, 0.05f, -0.22f}, 0, {0, 110, 0}, On::Ground},
                .rightFoot = Outstretched,
                .leftFoot = Outstretched,
                .face = {0.5f, 0.005f, 22, {0.7f, 0.9f}, true}};
    });
}

ClipPtr yawning() {
    const Stance drowsy = Even({.shift = {0, -0.02f, 0},
                                .trunk = {5, 0, 0},
                                .head = {4, 0, 5},
                                .right = Limp,
                                .face = {0.35f, 0, 10, {0.5f, 0.35f}}});
    // Starts from drowsy, so the limp hands and lowered hips stay and only trunk, head and face
    // change.
    Stance nodding = drowsy;
    nodding.trunk = {12, 0, 5}, nodding.head = {22, 0, 14}, nodding.face = Faces::Calm;
    const Stance yawn{.trunk = {-10, 0, 0},
                      .head = {-14, 0, -5},
                      .right = {{0.13f, 1.21f, 0.27f}, 0.1f, {0, 0, -20}, On::Head, ElbowDown},
                      .left = {{0.47f, 1.38f, -0.03f}, 1, {}, On::Chest, ElbowOut},
                      .face = Faces::Yawn};
    // The head sinks slowly, over 1.6, but comes up in 0.25, and OutBack carries it a little past
    // drowsy before it settles, as if he woke with a start.
    return Loop(
        5, {{0, drowsy}, {0.8f, yawn}, {1.8f, yawn}, {2.6f, drowsy}, {4.2f, nodding}, {4.45f, drowsy, Ease::OutBack}});
}

ClipPtr tappingFoot() {
    return Cycle(4, [](float phase) -> Stance {
        // Eight taps in a cycle of 4 make one every 0.5. While the sine is negative, tap is 0 and
        // the foot lies flat; at the peak of 1 it is turned by -28 and raised by 0.01.
        const float tap = Max(0.0f, Sin(8 * phase));
        // Both hands reach nearly to the middle, at x 0.02, but at different heights, 0.93 and
        // 1.0, so the folded forearms lie one above the other.
        return {.shift = {-0.035f, -0.02f, 0},
                .hips = {0, 0, -4},
                .trunk = {-3, 0, 5},
                .head = {-8, Sin(phase) * 22, 9},
                .right = {{0.02f, 0.93f, 0.2f}, 0.6f, {0, 0, -25}, On::Chest, {1, -0.7f, 0.5f}},
                .left = {{0.02f, 1.0f, 0.22f}, 0.6f, {0, 0, -25}, On::Chest, {1, -0.7f, 0.5f}},
                .rightFoot = {{0.17f, 0.085f + tap * 0.01f, 0.11f}, {-tap * 28, 25, 0}},
                .face = {0.5f, -0.012f, 0, {0.6f, 0.2f}, true}};
    });
}

ClipPtr lyingDown() {
    return Cycle(4, [](float phase) -> Stance {
        // Held to the head, so both hands go with it when it turns from side to side.
        const Hand pillow{{0.24f, 1.38f, -0.13f}, 0.3f, {}, On::Head, {1, 0, 0.3f}};
        return {.shift = {0, -0.535f, 0.15f},
                .hips = {-86, 0, 0},
                .trunk = {6 + Sin(2 * phase) * 1.5f, 0, 0},
                .head = {24, Sin(phase) * 8, 0},
                .right = pillow,
                .left = pillow,
                .rightFoot = {{0.15f, 0.085f, 0.73f}, {-65, 15 + Sin(4 * phase) * 16, 0}},
                .leftFoot = {{0.13f, 0.085f, 0.5f}},
                .face = Faces::Calm};
    });
}

ClipPtr pushups() {
    const auto plank = [](float slope, Expression face) {
        constexpr float AnkleToHips = 0.59f;
        constexpr Vector3 Ankle{0.09f, 0.17f, -0.65f};
        // The legs count as a straight rod from ankle to hips, at a slope in degrees. Slope 16
        // puts the hips 0.17 + 0.16 = 0.33 above the ground and slope 3 puts them at 0.20.
        // Subtracting 0.68, their height without a shift, gives a shift.y of about -0.35 and
        // -0.48. Ankles and hands keep the same places at both slopes, so only the body goes up
        // and down.
        return Even({.shift = {0, Ankle.y + Sin(slope) * AnkleToHips - 0.68f, Ankle.z + Cos(slope) * AnkleToHips},
                     .hips = {90 - slope, 0, 0},
                     .head = {-48, 0, 0},
                     .right = {{0.31f, 0.04f, 0.3f}, 0, {}, On::Ground, {1, -0.6f, -0.5f}},
                     .rightFoot = {Ankle, {72, 0, 0}, 0},
                     .face = face});
    };
    return Loop(1.4f, {{0, plank(16, Faces::Fierce)}, {0.6f, plank(3, Faces::Hurt)}, {1.2f, plank(16, Faces::Fierce)}});
}

ClipPtr moping() {
    return Cycle(4, [](float phase) {
        // The fast sine is the trembling and Max its strength: it swells and fades in the first
        // half of the cycle and is 0 in the second.
        const float sob = Max(0.0f, Sin(phase)) * Sin(10 * phase);
        Stance stance = Even({.shift = {0, -0.03f, -0.02f},
                              .trunk = {17 + sob * 2, Sin(phase) * 7, 0},
                              .head = {5, Sin(phase) * 12, 5},
                              .right = Limp,
                              .rightFoot = {.turn = {0, -10, 0}, .splay = -0.1f},
                              .face = Faces::Glum});
        // Set after Even, so only the right hand goes to the face while the left stays limp. It is
        // down while the sine is below -0.2 and up once that passes 0.5. The extra z peaks at a
        // sine of 0.15, halfway, where z is 0.185 + 0.1 = 0.285, so the hand swings clear in front
        // of the body.
        stance.right.place = Lerp(Limp.place, {0.16f, 1.22f, 0.29f}, SmoothStep(-0.2f, 0.5f, Sin(phase))) +
                             Vector3{sob * 0.012f, 0, Max(0.0f, 1 - Abs(Sin(phase) - 0.15f) * 2) * 0.1f};
        stance.right.fist = 0.8f, stance.right.elbow = {0.6f, -0.7f, -0.4f};
        return stance;
    });
}

Stance proud() {
    return Even({.trunk = {-6, 0, 0}, .head = {-3, 12, 0}, .right = OnHip, .face = Faces::Glad});
}

Stance squatting() {
    return Even({.shift = {0, -0.33f, -0.14f},
                 .hips = {28, 0, 0},
                 .trunk = {20, 0, 0},
                 .head = {-28, 0, 0},
                 .right = {{0.2f, 0.44f, 0.2f}, 0.3f, {}, On::Model},
                 .rightFoot = {.splay = 0.3f},
                 .face = Faces::Keen});
}

/// Sitting behind his feet, which stay where he will stand.
Stance sittingBack() {
    // Seated takes 0.54 off the hips' height of 0.68, which leaves them 0.14 above the ground.
    return Even({.shift = Seated + Vector3{0, 0, -0.38f},
                 .hips = {-18, 0, 0},
                 .trunk = {8, 0, 0},
                 .head = {4, 0, 0},
                 .right = {{0.31f, 0.09f, -0.52f}, 0, {0, 70, 0}, On::Ground}});
}

// Sits until 0.8, then brings the hips forward over the feet, from z -0.38 through -0.14 to 0. The
// last key is the plain stance, a neutral pose for the fade to Idle that CampController adds.
ClipPtr risingFromSitting() {
    return Once({{0, sittingBack()},
                 {0.8f, sittingBack()},
                 {1.5f, squatting()},
                 {2.2f, {}},
                 {2.7f, proud()},
                 {3.6f, Flipped(proud())},
                 {4.4f, {}}});
}

ClipPtr risingFromSleep() {
    // The hips lie 0.5 behind the standing place, where lyingDown has them 0.15 in front of it.
    // This brings the feet to z 0.07, close to where he will stand, so that they hardly travel
    // while he gets up.
    const Stance asleep = Even({.shift = {0, -0.535f, -0.5f},
                                .hips = {-86, 0, 0},
                                .trunk = {5, 0, 0},
                                .head = {18, 20, 0},
                                .right = {{0.42f, 0.75f, -0.04f}},
                                .rightFoot = {{0.15f, 0.085f, 0.07f}, {-60, 20, 0}},
                                .face = Faces::Calm});
    const Stance stretch = Even({.trunk = {-10, 0, 0}, .head = {-10, 0, 0}, .right = Overhead, .face = Faces::Yawn});
    // The hips come forward in steps, z -0.5, -0.38, -0.14 and 0, so leaving out a key in between
    // would make him slide.
    return Once({{0, asleep},
                 {0.9f, asleep},
                 {1.6f, sittingBack()},
                 {2, sittingBack()},
                 {2.6f, squatting()},
                 {3.2f, {}},
                 {3.9f, stretch},
                 {4.5f, stretch},
                 {5.3f, {}}});
}

ClipPtr reachingUp() {
    const Stance ready = Even({.shift = {0, -0.03f, 0}, .right = {{0.34f, 1.12f, 0.14f}, 1, {}, On::Chest, ElbowDown}});
    // On tiptoe: the turn of 28 lifts the heel, so the foot's place rises from the usual 0.085 to
    // 0.14, and the hips go up by 0.05 as well.
    const Stance tall = Even({.shift = {0, 0.05f, 0.03f},
                              .trunk = {-14, 0, 4},
                              .head = {-8, 0, 0},
                              .right = Overhead,
                              .rightFoot = {{0.12f, 0.14f, 0.02f}, {28, 10, 0}},
                              .face = Faces::Yawn});
    return Loop(3.6f, {{0, ready}, {0.8f, tall}, {1.6f, Flipped(tall)}, {2.3f, tall}, {3.1f, ready}});
}

ClipPtr bendingSideways() {
    const Stance upright = Even({.shift = {0, -0.02f, 0}, .right = OnHip, .rightFoot = Wide});
    // Both feet are Wide, as in upright, so the flipped copy leaves them where they stand and
    // changes only the raised arm and the lean. The tilts add up along the body: 8 + 28 + 12 = 48
    // at the head.
    const Stance bent{.shift = {0.06f, -0.04f, 0},
                      .hips = {0, 0, 8},
                      .trunk = {0, 0, 28},
                      .head = {0, 0, 12},
                      .right = moved(Overhead, {-0.08f, 0, 0}),
                      .left = OnHip,
                      .rightFoot = Wide,
                      .leftFoot = Wide,
                      .face = Faces::Calm};
    return Loop(4.4f,
                {{0, upright}, {0.8f, bent}, {1.5f, bent}, {2.2f, upright}, {3, Flipped(bent)}, {3.7f, Flipped(bent)}});
}

ClipPtr fanning() {
    return Cycle(2.4f, [](float phase) -> Stance {
        // One value both moves and turns the hand: x goes from 0.33 to 0.41 while the turn goes
        // from -48 to 28. Eight flaps in 2.4 take 0.3 each.
        const float flap = Sin(8 * phase);
        return {.trunk = {-5, 0, Sin(phase) * 2},
                .head = {-10, 10 + Sin(phase) * 10, 6},
                .right = {{0.37f + flap * 0.04f, 1.21f, 0.2f}, 0, {0, 0, flap * 38 - 10}, On::Chest, ElbowDown},
                .left = OnHip,
                .face = {0.4f, 0.006f, 16, {0.65f, 1}}};
    });
}

ClipPtr puzzling() {
    constexpr Expression Puzzled{1, 0.014f, 14, {0.5f, 0.4f}, true};
    const Stance scratch{.trunk = {0, 0, -3},
                         .head = {-4, -12, -14},
                         .right = {{0.31f, 1.42f, 0.03f}, 0.5f, {0, 60, 0}, On::Head, ElbowOut},
                         .left = OnHip,
                         .face = Puzzled};
    // Differs from scratch only in the hand, 0.05 higher; changing between the two every 0.2 makes
    // the scratching.
    Stance higher = scratch;
    higher.right.place.y += 0.05f;
    // The hands are alike on both sides, so flipping the shrug only tips and turns the head the
    // other way.
    const Stance shrug = Even({.shift = {0, 0, 0},
                               .head = {0, 8, 13},
                               .right = {{0.43f, 1.0f, 0.16f}, 0, {0, 75, 30}, On::Chest, {0.1f, -1, -0.3f}},
                               .face = Puzzled});
    return Loop(4, {{0, scratch},
                    {0.2f, higher},
                    {0.4f, scratch},
                    {0.6f, higher},
                    {0.8f, scratch},
                    {1, higher},
                    {1.3f, scratch},
                    {2, shrug},
                    {2.7f, Flipped(shrug)},
                    {3.3f, shrug}});
}

ClipPtr swatting() {
    const Hand guard{{0.27f, 1.08f, 0.2f}, 0, {}, On::Chest, ElbowDown};
    const Stance windUp{.shift = {-0.02f, -0.04f, 0},
                        .trunk = {-6, 22, 8},
                        .head = {-12, 10, 0},
                        .right = {{0.48f, 1.38f, 0.02f}, 0, {}, On::Chest, ElbowDown},
                        .left = guard,
                        .rightFoot = Wide,
                        .leftFoot = Wide,
                        .face = Faces::Fierce};
    // Keeps the feet, hips and guarding left hand of windUp, so the blow comes from the trunk,
    // which swings from 22 to -26, and the right arm. Only the hand's place is assigned, so it
    // stays open with its elbow down.
    Stance swipe = windUp;
    swipe.trunk = {8, -26, -5}, swipe.head = {0, 5, -8}, swipe.right.place = {0.06f, 1.16f, 0.4f},
    swipe.face = Faces::Hurt;
    // Two blows with the right, then two with the left. Each takes 0.15 and gathers speed until it
    // lands, while drawing back takes 0.2 to 0.4.
    return Loop(1.8f, {{0, windUp},
                       {0.15f, swipe, Ease::InQuad},
                       {0.4f, windUp},
                       {0.55f, swipe, Ease::InQuad},
                       {0.95f, Flipped(windUp)},
                       {1.1f, Flipped(swipe), Ease::InQuad},
                       {1.3f, Flipped(windUp)},
                       {1.45f, Flipped(swipe), Ease::InQuad}});
}

ClipPtr kneeling() {
    return Cycle(3, [](float phase) {
        // At x 0.05 the hands on both sides come close to the middle, so they meet in front of the
        // chest.
        return Even(
            {.shift = {0, -0.295f, 0},
             .trunk = {Sin(phase) * 7, 0, 0},
             .head = {-7 + Sin(phase) * 10, 0, 0},
             .right = {{0.05f, 1.0f + Sin(4 * phase) * 0.015f, 0.25f}, 0.1f, {-45, 0, 0}, On::Chest, {0.8f, -1, 0}},
             .rightFoot = Knelt,
             .face = {1, 0.012f, 20, {0.6f, 0.5f}}});
    });
}

ClipPtr scanningHorizon() {
    // Shares the yaw out, 0.3 to the hips, 0.6 to the trunk and 0.1 to the head, so that the face
    // turns by all of it: 12 + 24 + 4 = 40. The other direction takes a negative yaw and not
    // Flipped, which would swap the hand at the brow.
    const auto gazing = [](float yaw) -> Stance {
        return {.shift = {0, -0.03f, -0.02f},
                .hips = {6, yaw * 0.3f, 0},
                .trunk = {0, yaw * 0.6f, 8},
                .head = {-5, yaw * 0.1f, -17},
                .right = AtBrow,
                .left = OnHip,
                .rightFoot = Wide,
                .leftFoot = Wide,
                .face = Faces::Keen};
    };
    // The way back, from 3.2 to the end at 5, takes 1.8, just like the way out from 0.7 to 2.5.
    return Loop(5, {{0, gazing(-40)}, {0.7f, gazing(-40)}, {2.5f, gazing(40)}, {3.2f, gazing(40)}});
}

ClipPtr glancingRound() {
    constexpr Expression Wary{1.1f, 0.014f, 10, {0.45f, 0.7f}};
    const Hand ready{{0.33f, 0.8f, 0.16f}, 0.3f};
    // Hips, trunk and head turn by 14 + 24 + 38 = 76 in all, so he looks almost straight to the
    // side.
    const Stance aside = Even({.shift = {0, -0.05f, 0},
                               .hips = {4, 14, 0},
                               .trunk = {4, 24, 0},
                               .head = {-6, 38, 0},
                               .right = ready,
                               .rightFoot = Wide,
                               .face = Wary});
    const Stance upwards = Even({.shift = {0, -0.02f, 0},
                                 .trunk = {-8, 0, 0},
                                 .head = {-26, 0, 8},
                                 .right = ready,
                                 .rightFoot = Wide,
                                 .face = Wary});
    return Loop(4.2f, {{0, aside},
                       {0.9f, aside},
                       {1.4f, Flipped(aside)},
                       {2.3f, Flipped(aside)},
                       {2.8f, upwards},
                       {3.7f, Flipped(upwards)}});
}

ClipPtr wipingBrow() {
    constexpr Expression Spent{0.4f, 0.004f, 20, {0.65f, 1}, true};
    // The hands are held to the model and not to the chest, so they stay propped while gasping
    // rocks the trunk between 18 and 10.
    const Stance panting = Even({.shift = {0, -0.11f, -0.09f},
                                 .hips = {24, 0, 0},
                                 .trunk = {18, 0, 0},
                                 .head = {-30, 0, 0},
                                 .right = {{0.22f, 0.52f, 0.14f}, 0.3f, {}, On::Model},
                                 .rightFoot = Wide,
                                 .face = Spent});
    Stance gasping = panting;
    gasping.trunk.x = 10;
    const Stance wipe{.shift = {0, -0.03f, 0},
                      .trunk = {3, -8, 0},
                      .head = {10, 16, -10},
                      .right = moved(AtBrow, {-0.12f, 0, 0.03f}),
                      .left = OnHip,
                      .rightFoot = Wide,
                      .leftFoot = Wide,
                      .face = Faces::Hurt};
    // Keeps the trunk, left hand and feet of wipe, so only the head and the right arm do the
    // flinging.
    Stance flick = wipe;
    flick.head = {-6, -8, 6}, flick.right = {{0.53f, 1.25f, 0.14f}, 0, {0, 0, 40}, On::Chest, ElbowDown},
    flick.face = Spent;
    return Loop(4, {{0, wipe},
                    {0.3f, wipe},
                    {0.9f, flick, Ease::InQuad},
                    {1.2f, flick},
                    {1.9f, panting},
                    {2.2f, gasping},
                    {2.5f, panting},
                    {2.8f, gasping},
                    {3.1f, panting}});
}

ClipPtr waving() {
    return Cycle(2.1f, [](float phase) -> Stance {
        // One sine drives hand and trunk together. At its outer end the hand is 0.54 out and 1.34
        // high, at its inner end 0.38 and 1.42, so it sways on a slant, and the trunk's tilt goes
        // between 5 and 9 against it.
        const float wave = Sin(3 * phase);
        return {.shift = {-0.02f, -0.01f, 0},
                .trunk = {-3, 0, 7 - wave * 2},
                .head = {-4, 0, 7},
                .right = {{0.46f + wave * 0.08f, 1.38f - wave * 0.04f, 0.09f},
                          0,
                          {wave * 22, 0, 0},
                          On::Chest,
                          {1, -0.8f, 0}},
                .face = Faces::Glad};
    });
}

ClipPtr boxing() {
    const Hand fist{{0.17f, 1.1f, 0.24f}, 1, {}, On::Chest, ElbowDown},
        punch{{0.2f, 1.17f, 0.43f}, 1, {0, -70, 0}, On::Chest, ElbowDown};
    const Stance guard{.shift = {0, -0.05f, 0},
                       .hips = {4, 15, 0},
                       .trunk = {6, 0, 0},
                       .head = {0, -12, 0},
                       .right = fist,
                       .left = fist,
                       .rightFoot = {{0.17f, 0.085f, -0.12f}, {0, 35, 0}},
                       .leftFoot = {{0.13f, 0.085f, 0.14f}},
                       .face = Faces::Fierce};
    // Each starts as a copy of guard, so what is not changed below, such as the feet, stays still
    // between the keys.
    Stance dip = guard, jab = guard, cross = guard;
    dip.shift.y = -0.1f;
    // The head turns against the body to keep the face ahead: the yaws add up to 15 + 14 - 26 = 3,
    // the same as 15 + 0 - 12 in guard, and in the cross to -8 - 26 + 28 = -6. Change one of them
    // and the head needs the opposite change.
    jab.left = punch, jab.trunk.y = 14, jab.head.y = -26, jab.shift.z = 0.04f;
    cross.right = punch, cross.hips.y = -8, cross.trunk.y = -26, cross.head.y = 28, cross.shift.z = 0.06f;
    return Loop(2, {{0, guard},
                    {0.2f, dip},
                    {0.33f, jab, Ease::OutQuad},
                    {0.55f, dip},
                    {0.68f, jab, Ease::OutQuad},
                    {0.9f, dip},
                    {1.05f, cross, Ease::OutQuad},
                    {1.2f, cross},
                    {1.45f, dip},
                    {1.63f, guard},
                    {1.82f, dip}});
}

ClipPtr jumpingJacks() {
    const Stance closed = Even({.shift = {0, -0.06f, 0},
                                .right = {{0.31f, 0.68f, 0}, 0, {}, On::Chest, ElbowBack},
                                .rightFoot = {{0.09f, 0.085f, 0}}});
    // Serves both the way out and the way back, so its feet, 0.2 apart from the middle, lie
    // between the 0.09 of closed and the 0.3 of open.
    const Stance airborne = Even({.shift = {0, 0.1f, 0},
                                  .right = {{0.63f, 1.1f, 0.02f}, 0, {}, On::Chest, ElbowBack},
                                  .rightFoot = {{0.2f, 0.2f, 0}, {22, 10, 0}}});
    const Stance open = Even({.shift = {0, -0.09f, 0},
                              .right = {Overhead.place, 0, {}, On::Chest, ElbowBack},
                              .rightFoot = {{0.3f, 0.085f, 0}, {0, 25, 0}, 0.4f},
                              .face = Faces::Glad});
    // An ease shapes the way to its own key, so he slows towards the top of each jump and speeds
    // up as he falls. The one at 0 serves the last quarter, from 0.75 round to closed.
    return Loop(1, {{0, closed, Ease::InQuad},
                    {0.25f, airborne, Ease::OutQuad},
                    {0.5f, open, Ease::InQuad},
                    {0.75f, airborne, Ease::OutQuad}});
}

ClipPtr circlingHips() {
    return Cycle(3.2f, [](float phase) {
        // Two circles in 3.2. The head tilts against the hips to stay nearly upright: when front
        // is 1, the hips turn by -12 and the head by 9.
        const float side = Sin(2 * phase), front = Cos(2 * phase);
        return Even({.shift = {side * 0.08f, -0.05f, front * 0.07f},
                     .hips = {-front * 12, 0, side * 12},
                     .head = {front * 9, 0, -side * 9},
                     .right = OnHip,
                     .rightFoot = Wide});
    });
}

// Idle leaves the switch and gets IdleClip, and so would a type without a case, so a new type
// still has something to play.
ClipPtr clipFor(HomePlayer::AnimationType type) {
    using enum HomePlayer::AnimationType;
    switch (type) {
    case Idle: break;
    case Hungry1: return rubbingBelly();
    case Hungry2: return doubledUp();
    case Hungry3: return faintWithHunger();
    case Sleepy: return yawning();
    case Bored: return tappingFoot();
    case LyingDown: return lyingDown();
    case Pushups: return pushups();
    case Sad: return moping();
    case StandingUp1: return risingFromSitting();
    case StandingUp2: return risingFromSleep();
    case Stretching1: return reachingUp();
    case Stretching2: return bendingSideways();
    case Fanning: return fanning();
    case Confused: return puzzling();
    case Swatting: return swatting();
    case Kneeling: return kneeling();
    case Looking1: return scanningHorizon();
    case Looking2: return glancingRound();
    case Sweating: return wipingBrow();
    case Waving: return waving();
    case Boxing: return boxing();
    case JumpingJacks: return jumpingJacks();
    case WarmingUp: return circlingHips();
    }
    return IdleClip();
}

} // namespace

ControllerPtr CampController() {
    // Built once, even if threads call together, since a local static makes the others wait.
    static const ControllerPtr controller = [] {
        AnimatorController camp;
        // States are named after the enumerators, so the "Idle" below has to match the
        // enumerator's name; renaming that one means changing both.
        for (const auto type : EnumValues<HomePlayer::AnimationType>()) {
            const AnimatorState& state = camp.states.emplace_back(std::string(EnumName(type)), clipFor(type));
            // Of the clips made above, only the two risings use Once and so come to an end; they
            // need a way on, and fade to Idle over 0.4. Looping clips get no transition here and
            // go on until something else changes the state.
            if (!state.clip->isLooping)
                camp.transitions.push_back({.from = state.name, .to = "Idle", .fade = 0.4f});
        }
        return MakeController(std::move(camp));
    }();
    return controller;
}

} // namespace Keldor::Human
