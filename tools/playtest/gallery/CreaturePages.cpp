/*
 * Pictures every kind of creature standing, four of them in fighting states, and the animation
 * states of all the kinds in the ranges listed at the end. Each picture or clip series builds its
 * own creature, which Studio::Model or Remove destroys again, so that no two stand in one picture.
 */
#include "content/creatures/Creatures.h"
#include "engine/core/Enum.h"
#include "playtest/gallery/Gallery.h"

namespace Keldor::Playtest {
namespace {

using Creatures::Kind;

Animator& build(Kind kind) {
    return Creatures::Embody(SceneObject::Create("Creature"), kind);
}

void drawPortraits(Studio& studio, const std::string& suffix, float yaw, float pitch) {
    studio.Sheet({.columns = 6, .width = 330, .height = 330, .suffix = suffix});
    for (int index = 0; index < Creatures::KindCount; ++index) {
        const auto kind = static_cast<Kind>(index);
        studio.Model(std::string(EnumName(kind)), build(kind).GetObject(), yaw, pitch);
    }
}

/// Four moments of each state, from a camera that has room for all four.
void drawClips(Studio& studio, const std::string& suffix, Kind first, Kind last) {
    constexpr float Moments[] = {0.1f, 0.3f, 0.5f, 0.75f};
    studio.Sheet({.columns = 12, .width = 166, .height = 166, .suffix = suffix});
    // Takes in both ends and everything between them, so the sheets depend on the order in which
    // Kind declares its values.
    for (int index = static_cast<int>(first); index <= static_cast<int>(last); ++index) {
        const auto kind = static_cast<Kind>(index);
        Animator& animator = build(kind);
        // Step runs at least one frame, which would otherwise carry the animation past the moment
        // that was set.
        animator.SetSpeed(0);
        const auto& body = *animator.GetObject().GetComponentInChildren<SkinnedMeshRenderer>();
        for (const AnimatorState& state : animator.Controller()->states) {
            Bounds room;
            // The first pass only poses the creature and gathers the room that all four poses
            // need. The second takes the pictures with one unmoved camera, so that the motion can
            // be compared between them.
            for (const float moment : Moments) {
                animator.Play(state.name, moment);
                // Applies the pose at once, without running a frame, so that the baked mesh
                // already has it.
                animator.Evaluate();
                room.Include(body.BakeMesh().ComputeBounds());
            }
            studio.Frame(room, 230, 12);
            for (const float moment : Moments) {
                animator.Play(state.name, moment);
                studio.Step();
                studio.Snap(state.name);
            }
        }
        // Must wait for the last state, as `body` and `animator` refer into this object.
        studio.Remove(animator.GetObject());
    }
}

const GalleryPage Portraits("creatures", [](Studio& studio) {
    drawPortraits(studio, "", 215, 14);
    drawPortraits(studio, "side", 270, 5);
    drawPortraits(studio, "above", 320, 45);
});

const GalleryPage Fighters("creature-fighters", [](Studio& studio) {
    studio.AddFloor();
    // Four columns for four kinds, so each state fills one row.
    studio.Sheet({.columns = 4, .width = 400, .height = 480});
    for (const char* state : {"Idle", "Roar"}) {
        for (const Kind kind : {Kind::Bear, Kind::Gorilla, Kind::StandingShark, Kind::StandingCrocodile}) {
            Animator& animator = build(kind);
            // The speed is left alone here, so the picture shows the pose after the one frame that
            // Model runs.
            animator.Play(state, 0.45f);
            studio.Model(state, animator.GetObject(), 195, 6);
        }
    }
});

const GalleryPage Clips("creature-clips", [](Studio& studio) {
    drawClips(studio, "fighters", Kind::Bear, Kind::StandingCrocodile);
    drawClips(studio, "walkers", Kind::Crocodile, Kind::Crab);
    drawClips(studio, "birds", Kind::Cock, Kind::BlueBird);
    drawClips(studio, "swimmers-and-pests", Kind::Shark, Kind::Bat);
});

} // namespace
} // namespace Keldor::Playtest
