/*
 * Makes the looping clips that people share and the controller that names them. Each cyclic clip
 * samples a function that turns a phase in degrees into a whole Stance, while the cheer is keyed
 * from three fixed stances. Walking, running and fleeing take their feet from stepping, with the
 * left foot half a cycle after the right. Clips and controller are built on first use and shared
 * from then on.
 */
#include "content/characters/HumanClips.h"

#include "content/characters/HumanRig.h"
#include "content/characters/Stance.h"

namespace Keldor::Human {
namespace {

struct Gait {
    float seconds, speed;
    /// The share of the cycle in which a foot is on the ground.
    float contact;
    float kneeLift;
};

constexpr Gait Walking{0.8f, WalkSpeed, 0.56f, 0.1f}, Running{0.52f, RunSpeed, 0.32f, 0.26f};

/// It lands at phase 0, is drawn back evenly, and swings forward again.
Foot stepping(const Gait& gait, float phase) {
    // The foot covers 2 * reach while it is down. Walking gives 1.1 * 0.8 * 0.56 / 2 = 0.246, so
    // it goes back 0.493 in 0.448 seconds, which is the walking speed. Changing the speed, the
    // time or the contact keeps this match; a reach set by hand would make the feet slide.
    const float share = Repeat(phase, 360) / 360, reach = gait.speed * gait.seconds * gait.contact / 2;
    const float drawn = InverseLerp(0, gait.contact, share), swung = InverseLerp(gait.contact, 1, share);
    // The foot goes from +reach to -reach on the ground and returns in the swing. The sine holds
    // it back early in the swing and carries it forward late, and is zero at both ends, so the
    // loop closes without a jump.
    const float z = reach * (1 - 2 * drawn + 2 * SmoothStep(0, 1, swung)) - Sin(360 * swung) * gait.kneeLift * 0.5f;
    // The heel starts to rise after 55% of the contact and is down again at 90% of the swing,
    // before the foot lands.
    const float heel = SmoothStep(0.55f, 1, drawn) * (1 - SmoothStep(0.3f, 0.9f, swung));
    return {{0.1f, AnkleHeight + heel * 0.06f + Sin(180 * swung) * gait.kneeLift * (1 - heel * 0.3f), z - 0.02f},
            {heel * 32 + Sin(360 * swung) * gait.kneeLift * 110, 5, 0},
            0.05f};
}

Stance walking(float phase) {
    // Only a hand in front is raised: it is at 0.77 fully forward and stays at 0.7 when it swings
    // back.
    const auto swinging = [](float forward) {
        return Hand{{0.33f, 0.7f + Max(forward, 0.0f) * 0.07f, 0.04f + forward * 0.17f}, 0.4f};
    };
    // At phase 0 the right foot lands in front, so the right hand is back and the hips turn to
    // bring the right side forward, while the trunk turns the other way. The body bobs at twice
    // the phase, once for each step.
    return {.shift = {Sin(phase) * 0.012f, -0.035f - Cos(2 * phase - 30) * 0.022f, 0},
            .hips = {2, -Cos(phase) * 7, 0},
            .trunk = {2, Cos(phase) * 13, 0},
            .head = {-3, -Cos(phase) * 5, Sin(phase) * 2},
            .right = swinging(-Cos(phase)),
            .left = swinging(Cos(phase)),
            .rightFoot = stepping(Walking, phase),
            .leftFoot = stepping(Walking, phase + 180)};
}

Stance running(float phase) {
    const auto pumping = [](float forward) {
        return Hand{{0.27f - forward * 0.05f, 0.87f + forward * 0.09f, 0.1f + forward * 0.19f}, 1};
    };
    // The arms and trunk run 30 degrees ahead of the feet.
    const float swing = Cos(phase + 30);
    return {.shift = {0, -0.045f - Cos(2 * phase - 110) * 0.035f, 0},
            .hips = {10, -swing * 8, 0},
            .trunk = {5, swing * 20, 0},
            .head = {-13, -swing * 10, 0},
            .right = pumping(-swing),
            .left = pumping(swing),
            .rightFoot = stepping(Running, phase),
            .leftFoot = stepping(Running, phase + 180),
            .face = Faces::Keen};
}

Stance fleeing(float phase) {
    const auto flailing = [](float wave) {
        return Hand{.place = {0.42f + wave * 0.05f, 1.39f, 0.1f + wave * 0.12f}, .fist = 0, .elbow = {1, -0.5f, -0.2f}};
    };
    // Legs and bob are kept from the run; the trunk, head, arms and face are replaced. Only the
    // pitch of the hips changes, so they still turn with the stride.
    Stance stance = running(phase);
    stance.hips.x = -2;
    stance.trunk = {-5, Cos(phase) * 12, 0};
    stance.head = {-4, Sin(phase) * 12, 0};
    stance.right = flailing(Sin(phase));
    stance.left = flailing(-Sin(phase));
    stance.face = Faces::Scared;
    return stance;
}

Stance idling(float phase) {
    // The phase is used only in whole multiples, so the end of the cycle meets its start. He
    // breathes twice for each sway, and his head turns 40 degrees of phase late.
    const float breath = Sin(2 * phase), sway = Sin(phase);
    return Even({.shift = {sway * 0.016f, -0.012f + breath * 0.004f, 0},
                 .hips = {0, 0, sway * 2},
                 .trunk = {-1 - breath * 1.5f, sway * 4, -sway * 3},
                 .head = {-2 + breath, Sin(phase - 40) * 9, sway * 3},
                 .right = {{0.31f + breath * 0.008f, 0.69f, 0.05f}, 0.3f}});
}

ClipPtr cheering() {
    constexpr Vector3 ElbowLow{0.7f, -1, 0};
    const Stance crouch = Even({.shift = {0, -0.13f, -0.03f},
                                .hips = {10, 0, 0},
                                .trunk = {6, 0, 0},
                                .head = {-14, 0, 0},
                                .right = {.place = {0.33f, 1.14f, 0.17f}, .fist = 1, .elbow = ElbowLow},
                                .face = Faces::Glad});
    const Stance leap = Even({.shift = {0, 0.24f, 0},
                              .trunk = {-8, 0, 0},
                              .head = {-8, 0, 0},
                              .right = {.place = {0.44f, 1.44f, 0.06f}, .fist = 1, .elbow = ElbowLow},
                              .rightFoot = {{0.19f, 0.41f, -0.12f}, {35, 15, 0}},
                              .face = Faces::Glad});
    // Used twice in the loop, where the feet leave the ground and where they meet it again. In the
    // leap between them the feet rise 0.325 and the body 0.24, so the knees bend.
    const Stance grounded = Even({.shift = {0, 0, 0},
                                  .right = {.place = {0.44f, 1.33f, 0.14f}, .fist = 1, .elbow = ElbowLow},
                                  .face = Faces::Glad});
    return Loop(0.9f, {{0, crouch, Ease::OutQuad},
                       {0.17f, grounded, Ease::InQuad},
                       {0.44f, leap, Ease::OutQuad},
                       {0.7f, grounded, Ease::InQuad}});
}

} // namespace

ClipPtr IdleClip() {
    static const ClipPtr clip = Cycle(4, idling);
    return clip;
}

ClipPtr WalkClip() {
    static const ClipPtr clip = Cycle(Walking.seconds, walking);
    return clip;
}

ClipPtr RunClip() {
    static const ClipPtr clip = Cycle(Running.seconds, running);
    return clip;
}

ClipPtr CheerClip() {
    static const ClipPtr clip = cheering();
    return clip;
}

ClipPtr FleeClip() {
    // The legs come from the running gait, so the clip must last as long as the run for the feet
    // to keep to the ground.
    static const ClipPtr clip = Cycle(Running.seconds, fleeing);
    return clip;
}

ControllerPtr BasicController() {
    static const ControllerPtr controller = MakeController({.states = {{"Idle", IdleClip()},
                                                                       {"Walk", WalkClip()},
                                                                       {"Run", RunClip()},
                                                                       {"Cheer", CheerClip()},
                                                                       {"Flee", FleeClip()}}});
    return controller;
}

} // namespace Keldor::Human
