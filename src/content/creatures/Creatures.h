#pragma once

#include "content/shapes/Poses.h"
#include "content/shapes/Rig.h"
#include "engine/animation/Animator.h"

/// The island's animals. Each faces +z, stands on its origin (swimmers and the bat are centred on it), and starts in
/// its state "Idle". The states have no transitions: play them by name, or add your own with Animator::Extend.
///
///     Kind                     Metres            Further states (* plays once)
///     Bear, Gorilla            2.0 tall          Walk Run Roar* Slap1* Slap2* Flinch*; they run on all fours
///     StandingShark            2.4 with its fin  the same, running upright
///     StandingCrocodile        2.0 tall          the same, running upright
///     Crocodile                3.4 long          Walk Run Eat Attack
///     Dog                      0.7 tall          Walk Run Eat
///     Rabbit                   0.6 with ears     Walk Run Eat
///     Crab                     0.6 wide          Walk Run Eat; it walks along its x
///     Cock                     0.7 tall          Walk Run Eat Turn Fly Attack
///     RedBird, BlueBird        1.3 tall, 2.2 wide in flight; the cock's states
///     Shark                    3.1 long          Swim Attack
///     Trout, Perch, Catfish    0.6 long          Swim
///     Mosquito, Wasp           0.2 long          Fly Attack; idle, they perch on their legs
///     Bat                      0.6 wide          Fly Attack Hang; idle, it hovers; it hangs from its origin
///
/// The first four are upright at rest, with the face at about 1.6 and the arms half spread, and one clip fits them all.
/// Slap1 is right-handed and Slap2 left-handed; they land about 0.9 ahead at 1.4 high, and raise AttackEnter, Attack
/// and AttackExit. Flinch raises DamageEnter and DamageExit.
///
/// Bones, where a name in R has a twin in L:
///
///     Hips > Spine > Chest > Neck > Head > Jaw, EyeR, EarR    +x opens a jaw or beak; a small y scale shuts an eye
///     Chest > UpperArmR > ForearmR > HandR                    arms, front legs, fins and wings (spread at rest)
///     Hips > ThighR > ShinR > FootR
///     Hips > Tail > TailTip
///
/// Only the dog and the rabbit have ears that move, and swimmers have no legs. Two body plans differ:
///
///     Crab       Hips > EyeR, Leg1R to Leg3R, UpperArmR > HandR > PincerR
///     Insects    Chest > Head, Tail, WingR; and LegsR, which stays put when the chest tips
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
    /// For those that come in crowds: a lighter mesh on the same bones, drawn beyond `farDistance` metres at scale 1.
    MeshPtr farMesh;
    float farDistance = 0;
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
