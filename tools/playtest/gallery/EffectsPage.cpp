/*
 * Shows each particle effect at four moments of its life, on three sheets: single effects by day,
 * those that fill the screen, and a campfire by night. An effect is added to one shared stage,
 * played, snapped at even intervals and removed before the next is added. The light and the hearth
 * of the night are set up last, so the earlier sheets are drawn without them.
 */
#include "Gallery.h"

#include "content/Palette.h"
#include "content/effects/Effects.h"
#include "content/shapes/Shape.h"
#include "engine/render/Light.h"

#include <fmt/core.h>

namespace Keldor::Playtest {
namespace {

struct Exhibit {
    const char* name;
    // A plain function pointer, so that effects with the same signature can go through one loop.
    ParticleSystem& (*add)(SceneObject&, const Effects::Options&);
    /// Seconds from one picture to the next.
    float interval;
    Effects::Options options;
};

constexpr int Moments = 4;

void snapMoments(Studio& studio, const char* name, ParticleSystem& effect, float interval) {
    effect.Play();
    // Counts from 1, so the first picture comes one interval after the start. Fire, at 0.5, is
    // labelled 0.50, 1.00, 1.50 and 2.00.
    for (int moment = 1; moment <= Moments; ++moment) {
        studio.Step(interval);
        studio.Snap(fmt::format("{} {:.2f}", name, moment * interval));
    }
    // Destroys the effect's object, so an effect must have one of its own. The stage itself has to
    // outlive them all.
    studio.Remove(effect.GetObject());
}

const GalleryPage EffectsPage("effects", [](Studio& studio) {
    const Exhibit exhibits[] = {
        {"Fire", Effects::AddFire, 0.5f},
        {"Smoke", Effects::AddSmoke, 0.7f},
        {"Twinkles", Effects::AddTwinkles, 0.5f, {.position = {0, 0.6f, 0}}},
        {"Pour", Effects::AddPour, 0.2f, {.position = {-0.5f, 1.5f, 0}, .angles = {0, 0, -90}}},
        {"Sparks", Effects::AddSparks, 0.09f, {.position = {0, 0.5f, 0}}},
        {"Slash", Effects::AddSlash, 0.05f, {.position = {0, 0.8f, 0}, .angles = {0, 0, 20}}},
        {"Soil", Effects::AddChips, 0.3f, {.scale = 0.7f, .color = Palette::Soil, .isContinuous = true}},
        {"Chips", Effects::AddChips, 0.12f, {.position = {0, 0.6f, 0}}},
        {"Dust", Effects::AddDust, 0.13f},
        {"Splash", Effects::AddSplash, 0.13f},
        {"Droplets", Effects::AddDroplets, 0.12f, {.position = {0, 0.7f, 0}}},
        {"HitStars", Effects::AddHitStars, 0.1f, {.position = {0, 0.8f, 0}}},
        {"Puff", Effects::AddPuff, 0.14f, {.position = {0, 0.6f, 0}}},
        {"Confetti", Effects::AddConfetti, 0.25f},
    };
    SceneObject& stage = SceneObject::Create("Stage");
    studio.AddFloor(Palette::Grass);
    // Twice the moments to a row puts two effects side by side.
    studio.Sheet({.columns = 2 * Moments, .width = 240, .height = 240});
    studio.View({0, 1.9f, -4.2f}, {0, 0.8f, 0}, 50);
    for (const Exhibit& exhibit : exhibits)
        snapMoments(studio, exhibit.name, exhibit.add(stage, exhibit.options), exhibit.interval);

    // At a width of 240 the whole portrait screen is about 426 high, so these pictures are hardly
    // cropped.
    studio.Sheet({.columns = 2 * Moments, .width = 240, .height = 426, .suffix = "screen"});
    snapMoments(studio, "Confetti", Effects::AddScreenConfetti(stage, 0), 0.45f);
    snapMoments(studio, "Rain", Effects::AddRain(stage, {.position = {0, 0, 2}}), 0.2f);

    studio.Sheet({.columns = Moments, .width = 400, .height = 400, .suffix = "night"});
    studio.View({0, 3.2f, -3.9f}, {0, 0.7f, 0}, 55);
    stage.AddChild("Moon").AddComponent<Light>(
        {.color = Palette::Moon, .intensity = 0.2f, .skyAmbient = Palette::NightHorizon});
    // The rock is moved 0.58 from the centre before it is repeated, which gives the ring of 11 its
    // radius.
    AddModel(stage, "Hearth",
             (Shapes::Ellipsoid({2.6f, 0.03f, 2.6f}, 48).Paint(Palette::Sand) +
              Shapes::Rock({0.16f, 0.12f, 0.14f}).Paint(Palette::Rock).Move({0, 0.08f, 0.58f}).Ring(11))
                 .ToMesh());
    ParticleSystem& fire = Effects::AddFire(stage);
    // Hangs on the fire's object and not on the stage, so it goes when the fire is removed.
    Effects::AddSmoke(fire.GetObject(), {.position = {0, 1, 0.2f}, .scale = 0.7f});
    snapMoments(studio, "Campfire", fire, 0.7f);
});

} // namespace
} // namespace Keldor::Playtest
