#pragma once

#include "engine/particles/ParticleSystem.h"

/// The shared effects. Each adds a child to `parent` and gives its system, which waits for Play. They throw their
/// particles along the child's +y.
///
///     ParticleSystem& chips = Effects::AddChips(trunk, {.position = {0, 1, 0}, .scale = 1.5f});
namespace Keldor::Effects {

struct Options {
    Vector3 position;
    Vector3 angles;
    /// At 1 an effect is about a metre across.
    float scale = 1;
    /// In place of the effect's main colour.
    std::optional<Color> color;
    bool playsOnEnable = false;
    /// Makes a burst a steady stream, which lasts until it is stopped.
    bool isContinuous = false;
};

// These last until they are stopped.

/// With a flickering light. It follows its object, so it also serves a torch.
ParticleSystem& AddFire(SceneObject& parent, const Options& options = {});
ParticleSystem& AddSmoke(SceneObject& parent, const Options& options = {});
/// Glints about something precious.
ParticleSystem& AddTwinkles(SceneObject& parent, const Options& options = {});
/// A narrow shower of water, as from a can.
ParticleSystem& AddPour(SceneObject& parent, const Options& options = {});
/// Fills a box 8 wide, 10 deep and about 14 high around its object: keep that some 6 in front of the camera.
ParticleSystem& AddRain(SceneObject& parent, const Options& options = {});

// These are one burst for each Play.

ParticleSystem& AddSparks(SceneObject& parent, const Options& options = {});
/// The gleam of a blade across the view, tilted by the z angle.
ParticleSystem& AddSlash(SceneObject& parent, const Options& options = {});
/// Of wood; in another colour, of husk, soil or stone.
ParticleSystem& AddChips(SceneObject& parent, const Options& options = {});
/// Rolls out along the ground.
ParticleSystem& AddDust(SceneObject& parent, const Options& options = {});
/// Put it on the water's surface.
ParticleSystem& AddSplash(SceneObject& parent, const Options& options = {});
/// Fat drops of juice.
ParticleSystem& AddDroplets(SceneObject& parent, const Options& options = {});
ParticleSystem& AddHitStars(SceneObject& parent, const Options& options = {});
/// The cloud in which something appears or vanishes.
ParticleSystem& AddPuff(SceneObject& parent, const Options& options = {});
ParticleSystem& AddConfetti(SceneObject& parent, const Options& options = {});

/// Two cannons that fill the screen from its lower corners, on the overlay at that sort order.
ParticleSystem& AddScreenConfetti(SceneObject& parent, int sortOrder);

} // namespace Keldor::Effects
