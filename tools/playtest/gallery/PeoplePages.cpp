/*
 * Draws contact sheets of the castaway, the skins, the duellists, the animation clips and the
 * first-person arms. Each GalleryPage constant ties a name to a function that gets a Studio, and
 * the gallery verb reaches the pages through GalleryPage::All(). A page opens a sheet, aims the
 * camera with Frame or View and takes labelled pictures with Snap, so the sheet and the aim come
 * before the first picture.
 */
#include "content/characters/FirstPersonArm.h"
#include "content/characters/People.h"
#include "engine/core/Enum.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "playtest/gallery/Gallery.h"

namespace Keldor::Playtest {
namespace {

constexpr Bounds Standing{{-0.4f, 0, -0.1f}, {0.4f, 1.9f, 0.1f}}, Acting{{-0.5f, 0, -0.45f}, {0.5f, 1.8f, 0.45f}};

/// People face +z, so the sun comes from there.
void setStage(Studio& studio) {
    studio.AddFloor();
    SceneObject::Create("Sun", {.rotation = {40, 160, 0}}).AddComponent<Light>({});
}

// Starts a new sheet, numbered from 1, after every rowsPerSheet states. The counter counts states,
// not rows of pictures: with 5 frames in 10 columns two states share a row, so 12 states fill 6
// rows. The loop walks the controller's own list, so the controller must not be swapped before it
// ends.
void snapClips(Studio& studio, Animator& animator, int frames, int rowsPerSheet, const std::string& suffix) {
    int row = 0;
    for (const AnimatorState& state : animator.Controller()->states) {
        if (row % rowsPerSheet == 0)
            studio.Sheet({10, 200, 240, suffix + std::to_string(row / rowsPerSheet + 1)});
        ++row;
        for (int frame = 0; frame < frames; ++frame) {
            // The fractions stay inside the clip: 10 frames run from 0.035 to 0.935, and 5 frames
            // from 0.07 to 0.87.
            animator.Play(state.name, (frame + 0.35f) / frames);
            animator.Evaluate();
            // The last pictures are taken from further round: of 10 frames, 7 to 9 use yaw 255; of
            // 5, just frame 4.
            studio.Frame(Acting, frame < frames * 0.7f ? 205 : 255, 12);
            studio.Snap(state.name);
        }
    }
}

const GalleryPage Castaway("people-castaway", [](Studio& studio) {
    setStage(studio);
    AddCastaway(SceneObject::Create("Stage"));
    studio.Step();
    studio.Sheet({.columns = 4, .width = 420, .height = 620});
    for (const float yaw : {180, 215, 270, 20}) {
        studio.Frame(Standing, yaw, 8);
        studio.Snap("Castaway");
    }
});

const GalleryPage Skins("people-skins", [](Studio& studio) {
    setStage(studio);
    ManModel& man = AddCastaway(SceneObject::Create("Stage"));
    studio.Step();
    for (const float yaw : {195, 40}) {
        studio.Sheet({9, 220, 360, yaw > 90 ? "front" : "back"});
        studio.Frame(Standing, yaw, 8);
        for (const auto id : EnumValues<Skin::SkinId>()) {
            man.SetSkin(id);
            studio.Snap(std::string(EnumName(id)));
        }
    }
});

const GalleryPage Thumbnails("people-thumbnails", [](Studio& studio) {
    studio.Sheet({.columns = 9, .width = 200, .height = 200});
    studio.Frame({{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}, 0, 0);
    for (const auto id : EnumValues<Skin::SkinId>()) {
        const std::string name(EnumName(id));
        SceneObject& card = SceneObject::Create("Card");
        card.AddComponent<SpriteRenderer>(
            {.sprite = Resources::Load<SpritePtr>("Skins/Thumbnails/" + name), .size = {1, 1}});
        studio.Snap(name);
        // The cards share one place, so each goes before the next is made.
        studio.Remove(card);
    }
});

const GalleryPage Duellists("people-duellists", [](Studio& studio) {
    setStage(studio);
    studio.Sheet({.columns = 5, .width = 320, .height = 480});
    studio.Frame(Standing, 205, 8);
    for (const auto duellist : EnumValues<Duellist>()) {
        SceneObject& stage = SceneObject::Create("Stage");
        AddDuellist(stage, duellist);
        studio.Step();
        // The label is the name of the stage's first child, so AddDuellist must leave at least one
        // there.
        studio.Snap(stage.GetTransform().Children().front()->Name());
        studio.Remove(stage);
    }
});

const GalleryPage Clips("people-clips", [](Studio& studio) {
    setStage(studio);
    Animator& animator = AddCastaway(SceneObject::Create("Stage")).GetAnimator();
    snapClips(studio, animator, 10, 5, "moves");
    animator.SetController(Human::CampController());
    snapClips(studio, animator, 5, 12, "camp");
});

const GalleryPage Arms("people-arms", [](Studio& studio) {
    SceneObject& stage = SceneObject::Create("Stage");
    Animator* arms[] = {&AddFirstPersonArm(stage, HandSide::Left, {{-0.15f, 0, 0}, {0, 12, 0}}),
                        &AddFirstPersonArm(stage, HandSide::Right, {{0.15f, 0, 0}, {0, -12, -70}})};
    studio.Sheet({.columns = 3, .width = 500, .height = 600});
    studio.View({0, 0.75f, -0.7f}, {0, 0, -0.2f}, 65);
    for (const char* state : {"Open", "Flat", "Grip"}) {
        // Both arms change state before the step, so one picture shows the pair.
        for (Animator* arm : arms)
            arm->Play(state);
        studio.Step();
        studio.Snap(state);
    }
});

} // namespace
} // namespace Keldor::Playtest
