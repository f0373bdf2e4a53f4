/*
 * Makes the castaway's fighting clips from a few body poses and ties them to the fight's
 * parameters. Most poses start from one guard stance and change parts of it; slaps and flinches
 * also end in it, so that they run smoothly back into "Ready". A slap's number alone decides its
 * weight, hand and height, and through them its poses and timing. For the opponent only
 * transitions are made here, as its states come with its model.
 */
#include "content/characters/HumanClips.h"
#include "content/characters/Stance.h"
#include "content/levels/slap/Arena.h"

#include <string>

namespace Keldor::Levels::SlapArena {
namespace {

using namespace Human;

/// Where the opponent's cheek lies for him, in his own space.
Vector3 cheekForCastaway() {
    // The two face each other, so the opponent's depth counts back from the distance between them:
    // 1.04 - 0.3 * 0.82 = 0.794 ahead of him, at a height of 1.58 * 0.82 = 1.2956.
    const Vector3 cheek = CheekPoint * AnimalScale;
    return {cheek.x, cheek.y, FighterDistance - cheek.z};
}

// The bounce lowers the body while hands and feet keep their given places. The left arm is copied
// from the right once that is filled in, and differs only in its place.
Stance guard(float bounce = 0) {
    Stance stance{.shift = {0, -0.04f - bounce, 0},
                  .trunk = {6, 0, 0},
                  .right = {.place = {0.2f, 1.1f, 0.17f}, .fist = 0.85f, .turn = {0, 0, -30}},
                  .rightFoot = {.place = {0.16f, 0.085f, 0.08f}, .turn = {0, 18, 0}},
                  .leftFoot = {.place = {0.14f, 0.085f, -0.1f}, .turn = {0, 10, 0}},
                  .face = Faces::Keen};
    stance.left = stance.right;
    stance.left.place = {0.16f, 1.03f, 0.15f};
    return stance;
}

/// One slap, from the lightest at 0 to the heaviest at 1. The three heights vary the swing: from the hip, from the
/// shoulder and from over the head.
struct SlapStyle {
    float weight = 0;
    bool isLeftHanded = false;
    int height = 0;
};

// Number 1 has weight 0 and number 14 weight 1. Number 8, for example, gives 7 / 13, about 0.54,
// the left hand and height 2. Without the cast the division would be whole, and all but the last
// would weigh 0.
SlapStyle styleOf(int number) {
    constexpr int Heights = 3;
    return {.weight = (number - 1) / static_cast<float>(CastawaySlapCount - 1),
            .isLeftHanded = number % 2 == 0,
            .height = number % Heights};
}

// Posed for the right hand; slapClip mirrors it. The head turns against the trunk, -32 degrees to
// its 46 at full weight, to keep his eyes on the opponent.
Stance windUp(const SlapStyle& style) {
    const float k = style.weight;
    Stance stance = guard();
    stance.shift = {0, -0.05f - 0.06f * k, -0.04f - 0.05f * k};
    stance.hips = {0, 8 + 14 * k, 0};
    stance.trunk = {-4 - 10 * k, 16 + 30 * k, 0};
    stance.head = {0, -14 - 18 * k, 0};
    stance.right = {.place = {0.44f, 0.9f + 0.16f * style.height + 0.12f * k, -0.12f - 0.14f * k},
                    .fist = 0,
                    .turn = {0, -40, 20},
                    .elbow = {0.7f, -0.2f, -0.7f}};
    stance.face = k > 0.5f ? Faces::Fierce : Faces::Keen;
    return stance;
}

// With a followThrough of 0 the palm is on the cheek, and with 1 it has swept past. The hand is
// placed on the model rather than on the moving trunk, so that the lean and step do not carry it
// off the cheek.
Stance strike(const SlapStyle& style, float followThrough) {
    const float k = style.weight, step = 0.34f + 0.04f * k;
    Stance stance = guard();
    stance.shift = {0, 0.02f + 0.03f * k, 0.6f * step + 0.03f * followThrough};
    stance.hips = {4, -8 - 10 * k - 6 * followThrough, 0};
    stance.trunk = {6 + 10 * k, -18 - 10 * k - 14 * followThrough, 0};
    stance.head = {-6, 10 + 10 * k, 0};
    const Vector3 cheek = cheekForCastaway();
    stance.right = {.place = cheek + Vector3{-0.34f * followThrough, -0.06f * followThrough, -0.05f * followThrough},
                    .fist = 0,
                    .turn = {0, -10, 80},
                    .on = Hand::On::Model,
                    .elbow = {0.8f, -0.1f, 0.2f}};
    stance.rightFoot.place = {0.15f, 0.085f, 0.08f + step};
    stance.face = Faces::Fierce;
    return stance;
}

ClipPtr slapClip(int number) {
    const SlapStyle style = styleOf(number);
    const float k = style.weight;
    // Heavier slaps take longer: contact comes at 0.35 seconds for weight 0 and 0.59 for weight 1,
    // the end at 0.89 and 1.31. The "Attack" event uses the same contact time as the pose, so the
    // two stay together.
    const float gathered = 0.24f + 0.24f * k, contact = gathered + 0.11f, through = contact + 0.12f + 0.06f * k,
                end = through + 0.42f + 0.12f * k;
    const auto hand = [&](Stance stance) { return style.isLeftHanded ? Flipped(stance) : stance; };
    return Once({{0, guard()},
                 {gathered, hand(windUp(style)), Ease::OutCubic},
                 {contact, hand(strike(style, 0)), Ease::InQuad},
                 {through, hand(strike(style, 1)), Ease::OutQuad},
                 {end, guard()}},
                {{0, "AttackEnter"}, {contact, "Attack"}, {end - 0.05f, "AttackExit"}});
}

/// Struck from his left by a right hand, or mirrored.
ClipPtr flinchClip(bool isFromRight) {
    Stance struck = guard();
    struck.shift = {0.02f, -0.06f, -0.1f};
    struck.trunk = {-8, 14, -6};
    struck.head = {-10, 42, -14};
    struck.right.place = {0.36f, 0.9f, 0.05f};
    struck.left.place = {0.3f, 0.95f, 0.1f};
    struck.face = Faces::Hurt;
    Stance shaken = struck;
    shaken.head = {0, 10, 8};
    shaken.face = Faces::Glum;
    const auto side = [&](Stance stance) { return isFromRight ? Flipped(stance) : stance; };
    return Once({{0, guard()},
                 {0.1f, side(struck), Ease::OutCubic},
                 {0.4f, side(struck)},
                 {0.62f, side(shaken)},
                 {0.9f, guard()}},
                {{0, "DamageEnter"}, {0.82f, "DamageExit"}});
}

/// He sits down hard, and stays there dazed.
Stance knockedDown(float sway) {
    // The sway tips trunk and head to one side or, when negative, the other; deathClip runs it
    // through 0, 1, -1 and 0.6.
    return Even({.shift = {0, -0.5f, -0.12f},
                 .trunk = {-18, 6 * sway, 8 * sway},
                 .head = {12, 20 * sway, -10 * sway},
                 .right = {.place = {0.28f, 0.1f, -0.22f}, .fist = 0.1f, .on = Hand::On::Model},
                 .rightFoot = {.place = {0.15f, 0.085f, 0.5f}, .turn = {0, 18, 0}, .splay = 0.5f},
                 .face = Faces::Hurt});
}

ClipPtr deathClip() {
    Stance falling = guard();
    falling.shift = {0, -0.1f, -0.25f};
    falling.trunk = {-24, 10, 0};
    falling.head = {-20, 0, 0};
    falling.face = Faces::Scared;
    return Once({{0, guard()},
                 {0.25f, falling, Ease::OutQuad},
                 {0.55f, knockedDown(0), Ease::InQuad},
                 {1.2f, knockedDown(1)},
                 {1.9f, knockedDown(-1)},
                 {2.6f, knockedDown(0.6f)}});
}

ClipPtr readyClip() {
    return Loop(0.9f, {{0, guard()}, {0.45f, guard(0.03f)}});
}

} // namespace

AnimatorController CastawayFighting() {
    AnimatorController fighting{.states = {{"Ready", readyClip()},
                                           {"Flinch1", flinchClip(false)},
                                           {"Flinch2", flinchClip(true)},
                                           {"Death", deathClip()},
                                           {"Victory", CheerClip()}}};
    auto& transitions = fighting.transitions;
    transitions.push_back({AnyState, "Death", {When::True("Death")}, 0.1f});
    transitions.push_back({AnyState, "Victory", {When::True("Victory")}, 0.25f});
    // The state's name, its clip and the value of "Attack" all come from the same number, so
    // "Attack" at 5 plays "Slap5"; 0 matches no slap.
    for (int number = 1; number <= CastawaySlapCount; ++number) {
        const std::string state = "Slap" + std::to_string(number);
        fighting.states.push_back({state, slapClip(number)});
        transitions.push_back({AnyState, state, {When::Equals("Attack", number)}, 0.08f});
        transitions.push_back({.from = state, .to = "Ready", .fade = 0.2f});
    }
    for (const int side : {1, 2}) {
        const std::string state = "Flinch" + std::to_string(side);
        transitions.push_back({AnyState, state, {When::Equals("Damage", side)}, 0.05f});
        transitions.push_back({.from = state, .to = "Ready", .fade = 0.2f});
    }
    return fighting;
}

// "Damage" is a plain flag here, whereas for the castaway it is a number that picks the flinch.
// "Run" has no transition back to "Idle".
AnimatorController AnimalFighting() {
    return {.transitions = {{AnyState, "Run", {When::True("Run")}, 0.1f},
                            {AnyState, "Slap1", {When::Equals("Attack", 1)}, 0.1f},
                            {AnyState, "Slap2", {When::Equals("Attack", 2)}, 0.1f},
                            {AnyState, "Flinch", {When::True("Damage")}, 0.05f},
                            {.from = "Slap1", .to = "Idle", .fade = 0.2f},
                            {.from = "Slap2", .to = "Idle", .fade = 0.2f},
                            {.from = "Flinch", .to = "Idle", .fade = 0.2f}}};
}

} // namespace Keldor::Levels::SlapArena
