#pragma once

#include "content/characters/HumanClips.h"
#include "day/camp/HomePlayer.h"
#include "engine/animation/AnimationMixer.h"
#include "engine/render/Mesh.h"

/// The people of the game, for the camp's and the levels' templates. All share the bones of HumanRig.h.
///
///     ManModel& castaway = AddCastaway(root, {.position = {0, 0, 2}, .rotation = {0, 180, 0}});
///     AddModel(BoneOf(castaway, "GripR"), "Axe", AxeMesh());
///     castaway.GetAnimator().Extend({.states = {{"Chop", chopClip()}},
///                                    .transitions = {{AnyState, "Chop", {When::Trigger("Chop")}}, {"Chop", "Idle"}}});
///
/// Write clips such as `chopClip` with Stance.h. They play on anybody, through the animator or the mixer.
namespace Keldor {

/// In the order of the sword duel's opponents.
enum class Duellist {
    Deckhand,
    PirateWoman,
    Seaman,
    Grimhook,
    Gangster,
    RichWoman,
    GangBoss,
    Skeleton,
    SkeletonGuard,
    SkeletonCaptain
};

/// Adds a child "Castaway" in the selected skin, idling, with the states of Human::BasicController.
ManModel& AddCastaway(SceneObject& parent, const Placement& placement = {});
/// Adds a child "HomePlayer": the castaway with the camp's poses.
HomePlayer& AddHomePlayer(SceneObject& parent, const Placement& placement = {});
/// Adds a child of the duellist's name, idling and unarmed, with a mixer beside its animator.
Animator& AddDuellist(SceneObject& parent, Duellist duellist, const Placement& placement = {});

/// The bone of that name under a person's component. Throws when there is none.
SceneObject& BoneOf(const Component& person, std::string_view bone);

MeshPtr SkinMesh(Skin::SkinId id);
MeshPtr DuellistMesh(Duellist duellist);

/// Adds "Skins/{name}", a Template<SkinRoot>, and "Skins/Thumbnails/{name}", a SpritePtr, for every skin.
void RegisterSkins();

} // namespace Keldor
