#pragma once

#include "content/shapes/Poses.h"
#include "content/shapes/Rig.h"
#include "engine/animation/Animator.h"

/// The island's animals. Each faces +z, stands on its origin (swimmers and the bat are centred on it), and starts in
/// its state "Idle". The states have no transitions: play them by name, or add your own with Animator::Extend.
///
///     Kind                 Size in metres     Further states (* plays once)
///     Bear, Gorilla,       2.0 tall, face     Walk Run Roar* Slap1* Slap2* Flinch*. All four are upright at rest and
///     share StandingShark,       at about 1.6       their clips. Slaps raise AttackEnter, Attack and AttackExit; a
///     flinch raises StandingCrocodile                       DamageEnter and DamageExit. The bear and the gorilla run
///     on all fours. Crocodile            3.3 long           Walk Run Eat Attack Dog                  0.7 tall Walk Run
///     Eat Rabbit               0.6 with its ears  Walk Run Eat Crab                 0.6 wide           Walk Run Eat;
///     it walks along its x Cock                 0.7 tall           Walk Run Eat Turn Fly Attack RedBird,
///     BlueBird    1.2 tall, 2 wide   the same Shark                3.0 long           Swim Attack Trout, Perch, 0.6
///     long           Swim Catfish Mosquito, Wasp       0.2 long           Fly Attack; they perch when idle, and bite
///     at their origin Bat                  0.6 wide           Fly Attack Hang; it hovers when idle, and hangs from its
///     origin
///
/// Bones, where a name in R has a twin in L:
///     Hips > Spine > Chest > Neck > Head > Jaw, EyeR, EarR     the jaw or beak opens by +x; eyes close by their y
///     scale Chest > UpperArmR > ForearmR > HandR                     arms, front legs, wings (spread at rest) and fins
///     Hips > ThighR > ShinR > FootR;  Hips > Tail > TailTip
/// Only the dog and the rabbit have ears that move, and swimmers have no legs. The others differ:
///     Crab:     Hips > EyeR, Leg1R to Leg3R, UpperArmR > HandR > PincerR
///     Insects:  Chest > Head, Tail, WingR;  LegsR
namespace Keldor::Creatures {

enum class Kind {
    Bear,
    Gorilla,
    StandingShark,
    StandingCrocodile,
    Crocodile,
    Dog,
    Rabbit,
    Crab,
    Cock,
    RedBird,
    BlueBird,
    Shark,
    Trout,
    Perch,
    Catfish,
    Mosquito,
    Wasp,
    Bat,
};
inline constexpr int KindCount = static_cast<int>(Kind::Bat) + 1;

/// What all animals of a kind share.
struct Species {
    Rig rig;
    MeshPtr mesh;
    ControllerPtr controller;
    /// The pose that its idle moves about: add your own key poses to it.
    Pose stance;
    float gloss = 0;
};

/// Made on first use.
const Species& SpeciesOf(Kind kind);
/// The clip of one of its states, for a mixer or a timeline. Throws for an unknown name.
ClipPtr ClipOf(Kind kind, std::string_view state);

/// Gives `model` itself the bones, the child "Body" that draws them, and the animator.
Animator& Embody(SceneObject& model, Kind kind);
/// The same on a new child that is named after the kind.
Animator& Add(SceneObject& parent, Kind kind, const Placement& placement = {});

} // namespace Keldor::Creatures
