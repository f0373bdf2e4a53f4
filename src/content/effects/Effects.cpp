/*
 * Builds particle effects as lists of layer descriptions and hangs each one on a new child of the
 * caller's object. Small helpers supply size curves, colour tones and half-finished layers, and
 * the public functions adjust copies of these, fill in a default colour and pass the definition to
 * add(), which creates, places and starts off the child. One-shot effects are written with bursts
 * and lasting ones with a rate, and add() can turn the first kind into the second. Fire also gets
 * a light, and the screen confetti is made of two ordinary effects under one overlay object. No
 * state is kept between calls.
 */
#include "content/effects/Effects.h"

#include "content/Palette.h"
#include "content/effects/ParticleTextures.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"

#include <utility>

namespace Keldor::Effects {
namespace {

namespace Textures = ParticleTextures;
using Facing = ParticleLayer::Facing;
using Space = ParticleSystem::Space;

// Both are white, so a ramp from one to the other changes only the alpha and leaves the layer's
// own colours alone.
constexpr Color Solid = Color::White, Gone = Color::White.WithAlpha(0);

/// Swells quickly to its full size and dwindles away: toys shrink rather than fade.
Curve popAndShrink(float peak = 0.15f) {
    // Keys are time as a fraction of life, then value. A particle is born at 0.35 of its size, is
    // full at peak and gone at 1; with the default peak and a life of 0.18 s, full size comes
    // after 0.027 s. Keep peak between 0 and 1 so that the keys stay in order.
    return {{0, 0.35f}, {peak, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
}

Curve holdThenShrink() {
    // There is no key before 0.7, so the hold at full size rests on the curve keeping its first
    // value until then.
    return {{0.7f, 1}, {1, 0, Ease::InQuad}};
}

Curve spreadOut() {
    // This curve ends at full size, so a layer using it has to fade out through its colour or it
    // would vanish abruptly.
    return {{0, 0.2f}, {1, 1, Ease::OutCubic}};
}

// Gives the colour itself, one 15% of the way to white and one slightly darker, so a cloud of
// particles varies without leaving its hue.
std::vector<Color> tonesOf(Color color) {
    return {color, Lerp(color, Palette::White, 0.15f), color.Shaded(0.94f)};
}

// Turns a one-shot effect into an endless one by spreading its bursts over time, as if each were
// fired twice a second. A burst of 18 adds 36 particles per second; the times of the bursts are
// lost. Layers that have only a rate come through unchanged.
void makeContinuous(ParticleSystem::Definition& definition) {
    constexpr float BurstsPerSecond = 2;
    definition.duration = Infinity;
    // The exchange empties the layer's burst list while the loop walks the old one, so no
    // particles are emitted both as a burst and through the rate.
    for (ParticleLayer& layer : definition.layers)
        for (const ParticleLayer::Burst& burst : std::exchange(layer.bursts, {}))
            layer.rate += burst.count * BurstsPerSecond;
}

// The definition is taken by value because it is altered here and then moved into the component.
// The reference returned belongs to the new child's system, not to anything on the parent.
ParticleSystem& add(SceneObject& parent, const char* name, const Options& options,
                    ParticleSystem::Definition definition) {
    // Overwrites whatever the definition said, so the caller's options decide whether the effect
    // starts by itself.
    definition.playsOnEnable = options.playsOnEnable;
    if (options.isContinuous)
        makeContinuous(definition);
    // The transform is set before the component is added, so the system already finds its final
    // place, angles and scale when it comes into being.
    SceneObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition(options.position);
    object.GetTransform().SetLocalEulerAngles(options.angles);
    object.GetTransform().SetLocalScale(Vector3::All(options.scale));
    return object.AddComponent<ParticleSystem>(std::move(definition));
}

/// One colour of a fire's tongues; the smaller ones burn inside the larger.
ParticleLayer flames(Color color, float size, float rate) {
    // Lengths, speeds and gravity all grow with size, while lifetime, angles and aspect stay
    // fixed, so a small flame moves like a scaled copy of a large one. At size 0.46 the origin
    // sits at about 0.16 and gravity is about -1.2; the negative sign makes the tongues speed up
    // as they rise.
    return {.texture = Textures::Flame(),
            .isLit = false,
            .lift = 0.1f,
            .rate = rate,
            .lifetime = {0.5f, 0.75f},
            .origin = {0, 0.34f * size, 0},
            .box = Vector3{0.23f, 0.02f, 0.23f} * size,
            .spread = {0, 10},
            .speed = {0.1f * size, 0.4f * size},
            .gravity = -2.6f * size,
            .sway = 0.03f * size,
            .size = {0.42f * size, 0.58f * size},
            .aspect = 1.55f,
            .sizeOverLife = popAndShrink(0.22f),
            .angle = {-10, 10},
            .colors = {color}};
}

// Count is the size of a single burst at time 0. Pass 0 when the caller sets a rate instead, as
// the pouring water does.
ParticleLayer drops(Color color, int count, ParticleLayer::Span spread, ParticleLayer::Span speed) {
    return {.texture = Textures::Drop(),
            .facing = Facing::Stretched,
            .bursts = {{0, count}},
            .lifetime = {0.5f, 0.75f},
            .radius = 0.1f,
            .spread = spread,
            .speed = speed,
            .gravity = 9,
            .size = {0.1f, 0.19f},
            .aspect = 1.45f,
            .sizeOverLife = holdThenShrink(),
            .colors = tonesOf(color)};
}

// Sets neither a rate nor bursts, so each caller has to add one of them to say how the glints are
// emitted.
ParticleLayer twinkles(Color color) {
    // The given colour is listed twice and white once, which weights the mix towards the colour.
    return {.texture = Textures::Twinkle(),
            .isLit = false,
            .lift = 0.3f,
            .lifetime = {0.5f, 0.85f},
            .radius = 0.5f,
            .spread = {0, 110},
            .speed = {0.1f, 0.4f},
            .size = {0.18f, 0.34f},
            .sizeOverLife = {{0, 0}, {0.35f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}},
            .spin = {-60, 60},
            .colors = {color, color, Palette::White}};
}

// Paper leaves fast but is held back by strong drag, after which light gravity and sway take over.
// Callers may replace the colours, speeds and bursts on the copy they get.
ParticleLayer confetti(int count) {
    return {.texture = Textures::Paper(),
            .facing = Facing::Tumbling,
            .isLit = false,
            .bursts = {{0, count}},
            .lifetime = {1.6f, 2.4f},
            .spread = {0, 35},
            .speed = {2, 7},
            .gravity = 3,
            .drag = 3,
            .sway = 0.07f,
            .size = {0.07f, 0.1f},
            .aspect = 1.7f,
            .sizeOverLife = holdThenShrink(),
            .angle = {0, 360},
            .spin = {300, 700},
            .colors = {Palette::Red, Palette::Orange, Palette::Yellow, Palette::Lime, Palette::Cyan, Palette::Blue,
                       Palette::Pink, Palette::Purple}};
}

} // namespace

ParticleSystem& AddFire(SceneObject& parent, const Options& options) {
    // The fallback is resolved once here because halo, embers, middle tongues and light all share
    // it.
    const Color color = options.color.value_or(Palette::Flame);
    // At 4 per second and 0.75 s of life about three halos overlap at a time, each fading in and
    // out, so the glow has no visible steps.
    const ParticleLayer halo{.texture = Textures::Glow(),

                             .isLit = false,
                             .lift = 0.5f,
                             .rate = 4,
                             .lifetime = 0.75f,
                             .origin = {0, 0.5f, 0},
                             .size = {1.7f, 2},
                             .colors = {color.WithAlpha(0.3f)},
                             .colorOverLife = {Gone, Solid, Gone}};
    const ParticleLayer embers{.texture = Textures::Ball(),
                               .isLit = false,
                               .rate = 7,
                               .lifetime = {0.8f, 1.4f},
                               .origin = {0, 0.5f, 0},
                               .box = {0.2f, 0.1f, 0.2f},
                               .spread = {0, 22},
                               .speed = {0.6f, 1.1f},
                               .sway = 0.07f,
                               .size = {0.05f, 0.085f},
                               .sizeOverLife = holdThenShrink(),
                               .colors = {color, Palette::FlameCore}};
    // The tongues go from large and dark to small and bright. The outer one tests options.color
    // rather than color, which is already filled in: a chosen colour is darkened to 0.8, otherwise
    // the palette's Ember is used. Local space keeps the flames with an object that moves.
    ParticleSystem& fire =
        add(parent, "Fire", options,
            {.layers = {halo, embers, flames(options.color ? color.Shaded(0.8f) : Palette::Ember, 1, 22),
                        flames(color, 0.76f, 18), flames(Palette::FlameCore, 0.46f, 14)},
             .duration = Infinity,
             .space = Space::Local});

    // As a child of the fire's own object, the light follows its position and scale, so the height
    // of 0.7 grows with the effect.
    SceneObject& glow = fire.GetObject().AddChild("Glow", {.position = {0, 0.7f, 0}});
    // The range is multiplied by the scale by hand, so a fire at scale 2 reaches 10 units instead
    // of 5. Intensity starts at zero, leaving the brightness to be set later.
    auto& light = glow.AddComponent<Light>(
        {.kind = LightKind::Point, .color = color, .intensity = 0, .range = 5 * options.scale});
    // Built from references to both the particles and the light, so it has to come after them.
    glow.AddComponent<ParticleGlow>({.particles = fire, .light = light});
    return fire;
}

ParticleSystem& AddSmoke(SceneObject& parent, const Options& options) {
    // Size only drops to half by the end of life, so it is the colour ramp that makes a cloud
    // disappear. The repeated Solid entries keep the fade late.
    const ParticleLayer clouds{.texture = Textures::Cloud(),
                               .rate = 7,
                               .lifetime = {1.7f, 2.3f},
                               .box = {0.06f, 0, 0.06f},
                               .spread = {0, 12},
                               .speed = {0.6f, 0.85f},
                               .gravity = -0.15f,
                               .sway = 0.06f,
                               .size = {0.45f, 0.68f},
                               .sizeOverLife = {{0, 0.25f}, {0.7f, 1, Ease::OutQuad}, {1, 0.5f, Ease::InQuad}},
                               .angle = {-30, 30},
                               .spin = {-20, 20},
                               .colors = tonesOf(options.color.value_or(Palette::Smoke)),
                               .colorOverLife = {Solid, Solid, Solid, Solid.WithAlpha(0.8f), Gone}};
    return add(parent, "Smoke", options, {.layers = {clouds}, .duration = Infinity});
}

ParticleSystem& AddTwinkles(SceneObject& parent, const Options& options) {
    ParticleLayer glints = twinkles(options.color.value_or(Palette::Gold));
    // The shared layer emits nothing by itself; this rate keeps roughly 5 to 8 glints alive at
    // once.
    glints.rate = 9;
    return add(parent, "Twinkles", options, {.layers = {glints}, .duration = Infinity, .space = Space::Local});
}

ParticleSystem& AddPour(SceneObject& parent, const Options& options) {
    // The burst count of 0 leaves emission to the rate below, and a continuous conversion adds 0
    // to it. At 80 per second, with lives of 0.5 to 0.75 s, 40 to 60 drops are in the air.
    ParticleLayer water = drops(options.color.value_or(Palette::Water), 0, {0, 16}, {1.2f, 1.8f});
    water.rate = 80;
    // Without a radius all drops start from one point and form a stream rather than a shower.
    water.radius = 0;
    water.size = {0.05f, 0.085f};
    water.aspect = 2;
    return add(parent, "Pour", options, {.layers = {water}, .duration = Infinity});
}

ParticleSystem& AddRain(SceneObject& parent, const Options& options) {
    // A spread near 180 degrees sends the streaks downwards. At 10 to 13 units per second for 0.6
    // s each falls 6 to 7.8 units, and about 780 are alive at once, so rate and lifetime together
    // set the cost. The alpha of 0.7 replaces that of a colour passed in.
    const ParticleLayer streaks{.texture = Textures::Streak(),
                                .facing = Facing::Stretched,
                                .isLit = false,
                                .rate = 1300,
                                .lifetime = 0.6f,
                                .origin = {0, 3, 0},
                                .box = {4, 4, 5},
                                .spread = {177, 180},
                                .speed = {10, 13},
                                .size = {0.02f, 0.032f},
                                .aspect = 20,
                                .colors = {options.color.value_or(Palette::Foam).WithAlpha(0.7f)},
                                .colorOverLife = {Gone, Solid, Solid, Solid, Solid, Gone}};
    // Prewarming avoids a start in which the rain visibly fills in, and local space lets the whole
    // volume travel with its object.
    return add(parent, "Rain", options,
               {.layers = {streaks}, .duration = Infinity, .space = Space::Local, .isPrewarmed = true});
}

ParticleSystem& AddSparks(SceneObject& parent, const Options& options) {
    const Color color = options.color.value_or(Palette::Flame);
    // Only the first of the three colours follows the options; the other two, and the flash below,
    // stay the same for any choice.
    const ParticleLayer streaks{.texture = Textures::Drop(),
                                .facing = Facing::Stretched,
                                .isLit = false,
                                .bursts = {{0, 18}},
                                .lifetime = {0.3f, 0.6f},
                                .spread = {0, 85},
                                .speed = {2, 4.5f},
                                .gravity = 5,
                                .drag = 3,
                                .size = {0.08f, 0.12f},
                                .aspect = 2.8f,
                                .sizeOverLife = popAndShrink(),
                                .colors = {color, Palette::Yellow, Palette::FlameCore}};
    const ParticleLayer flash{.texture = Textures::Twinkle(),
                              .isLit = false,
                              .lift = 0.2f,
                              .bursts = {{0, 1}},
                              .lifetime = 0.18f,
                              .size = 0.7f,
                              .sizeOverLife = popAndShrink(),
                              .angle = {-25, 25},
                              .colors = {Palette::FlameCore}};
    return add(parent, "Sparks", options, {.layers = {streaks, flash}});
}

ParticleSystem& AddSlash(SceneObject& parent, const Options& options) {
    // The roll comes from the caller's z angle as one fixed value, not a range, so the cut always
    // lies as asked.
    const ParticleLayer edge{.texture = Textures::Sliver(),
                             .isLit = false,
                             .lift = 0.4f,
                             .bursts = {{0, 1}},
                             .lifetime = 0.25f,
                             .size = 1.8f,
                             .aspect = 0.11f,
                             .sizeOverLife = popAndShrink(0.3f),
                             .angle = options.angles.z,
                             .colors = {options.color.value_or(Palette::Cyan)}};
    // Copying the edge keeps time, angle and curve identical. The core is shorter and thinner, so
    // the coloured edge remains visible as a rim around the white.
    ParticleLayer core = edge;
    core.size = 1.6f;
    core.aspect = 0.07f;
    core.colors = {Palette::White};
    return add(parent, "Slash", options, {.layers = {edge, core}});
}

ParticleSystem& AddChips(SceneObject& parent, const Options& options) {
    // Without a colour the mix is wood, with CutWood listed twice to make it the commonest. Both
    // branches have to yield the same vector type, hence the explicit std::vector.
    const ParticleLayer chips{
        .texture = Textures::Chip(),
        .bursts = {{0, 12}},
        .lifetime = {0.55f, 0.85f},
        .radius = 0.05f,
        .spread = {10, 65},
        .speed = {2, 3.8f},
        .gravity = 9,
        .drag = 0.8f,
        .size = {0.12f, 0.2f},
        .aspect = 1.5f,
        .sizeOverLife = holdThenShrink(),
        .angle = {0, 360},
        .spin = {-700, 700},
        .colors = options.color ? tonesOf(*options.color)
                                : std::vector{Palette::CutWood, Palette::CutWood, Palette::WoodRing, Palette::Bark}};
    // The copy keeps the burst of 12, so each hit throws 24 pieces, half of them small and square.
    // Changes to the chips' motion above also reach the crumbs.
    ParticleLayer crumbs = chips;
    crumbs.size = {0.035f, 0.06f};
    crumbs.aspect = 1;
    return add(parent, "Chips", options, {.layers = {crumbs, chips}});
}

ParticleSystem& AddDust(SceneObject& parent, const Options& options) {
    // Spread of 78 to 90 degrees drives the clouds out almost level as a ring, heavy drag soon
    // stops them, and the negative gravity lets them drift up.
    const ParticleLayer clouds{.texture = Textures::Cloud(),
                               .lift = 0.1f,
                               .bursts = {{0, 18}},
                               .lifetime = {0.5f, 0.85f},
                               .origin = {0, 0.12f, 0},
                               .radius = 0.15f,
                               .spread = {78, 90},
                               .speed = {1.4f, 2.6f},
                               .gravity = -1,
                               .drag = 4.5f,
                               .size = {0.26f, 0.44f},
                               .sizeOverLife = popAndShrink(0.25f),
                               .angle = {-30, 30},
                               .spin = {-50, 50},
                               .colors = tonesOf(options.color.value_or(Palette::Cream))};
    return add(parent, "Dust", options, {.layers = {clouds}});
}

ParticleSystem& AddSplash(SceneObject& parent, const Options& options) {
    const Color color = options.color.value_or(Palette::Glass);
    // Two rings start 0.22 s apart. They only ever grow, so the fade to Gone is what ends them.
    const ParticleLayer ripples{.texture = Textures::Ring(),
                                .facing = Facing::Flat,
                                .bursts = {{0, 1}, {0.22f, 1}},
                                .lifetime = 0.85f,
                                .origin = {0, 0.05f, 0},
                                .size = 1.6f,
                                .sizeOverLife = spreadOut(),
                                .colors = {Palette::Foam},
                                .colorOverLife = {Solid, Solid.WithAlpha(0.7f), Gone}};
    const ParticleLayer foam{.texture = Textures::Ball(),
                             .lift = 0.2f,
                             .bursts = {{0, 16}},
                             .lifetime = {0.35f, 0.6f},
                             .radius = 0.15f,
                             .spread = {55, 85},
                             .speed = {0.6f, 1.3f},
                             .gravity = 1.5f,
                             .drag = 3,
                             .size = {0.15f, 0.28f},
                             .sizeOverLife = popAndShrink(),
                             .colors = {Palette::Foam}};
    // The duration has to stay above 0.22 s so that the second ripple still falls inside it. The
    // chosen colour reaches only the wider ring of 16 drops; the 8 steeper, faster ones and the
    // foam keep the foam colour.
    return add(parent, "Splash", options,
               {.layers = {ripples, drops(color, 16, {18, 34}, {2.2f, 3.3f}),
                           drops(Palette::Foam, 8, {0, 12}, {2.6f, 4.4f}), foam},
                .duration = 0.25f});
}

ParticleSystem& AddDroplets(SceneObject& parent, const Options& options) {
    // One burst of 22 drops, spread up to 70 degrees, far wider than the drops of a splash.
    return add(parent, "Droplets", options,
               {.layers = {drops(options.color.value_or(Palette::Mango), 22, {0, 70}, {1.4f, 3.4f})}});
}

ParticleSystem& AddHitStars(SceneObject& parent, const Options& options) {
    const Color color = options.color.value_or(Palette::Yellow);
    const ParticleLayer bang{.texture = Textures::Bang(),
                             .isLit = false,
                             .lift = 0.35f,
                             .bursts = {{0, 1}},
                             .lifetime = 0.22f,
                             .size = 0.95f,
                             .sizeOverLife = popAndShrink(0.25f),
                             .colors = {Palette::Orange}};
    // A smaller copy with the same timing, so the orange of the first shape shows as an outline
    // around it.
    ParticleLayer core = bang;
    core.size = 0.68f;
    core.colors = {Palette::FlameCore};
    // Starting the spread at 35 degrees keeps the stars from flying straight up, and drag of 5
    // brakes them quickly. These are the only particles here that take the chosen colour.
    const ParticleLayer stars{.texture = Textures::Star(),
                              .isLit = false,
                              .lift = 0.35f,
                              .bursts = {{0, 9}},
                              .lifetime = {0.5f, 0.75f},
                              .radius = 0.15f,
                              .spread = {35, 140},
                              .speed = {2.6f, 3.8f},
                              .gravity = 2,
                              .drag = 5,
                              .size = {0.2f, 0.32f},
                              .sizeOverLife = holdThenShrink(),
                              .angle = {0, 360},
                              .spin = {-300, 300},
                              .colors = {color, Lerp(color, Palette::White, 0.3f)}};
    return add(parent, "HitStars", options, {.layers = {bang, core, stars}});
}

ParticleSystem& AddPuff(SceneObject& parent, const Options& options) {
    const ParticleLayer clouds{.texture = Textures::Cloud(),
                               .lift = 0.3f,
                               .bursts = {{0, 16}},
                               .lifetime = {0.55f, 0.85f},
                               .radius = 0.12f,
                               .spread = {0, 130},
                               .speed = {1, 2.4f},
                               .gravity = -1.2f,
                               .drag = 5,
                               .size = {0.4f, 0.62f},
                               .sizeOverLife = popAndShrink(),
                               .angle = {-30, 30},
                               .spin = {-50, 50},
                               .colors = {options.color.value_or(Palette::Cloud)}};
    // The glints stay gold whatever colour the clouds have. They need their own burst, since the
    // shared layer has none, and a higher speed to get clear of the clouds.
    ParticleLayer glints = twinkles(Palette::Gold);
    glints.bursts = {{0, 8}};
    glints.speed = {0.4f, 0.9f};
    return add(parent, "Puff", options, {.layers = {clouds, glints}});
}

ParticleSystem& AddConfetti(SceneObject& parent, const Options& options) {
    ParticleLayer paper = confetti(70);
    // A chosen colour replaces the whole eight-colour mix with three close tones of it.
    if (options.color)
        paper.colors = tonesOf(*options.color);
    return add(parent, "Confetti", options, {.layers = {paper}});
}

ParticleSystem& AddScreenConfetti(SceneObject& parent, int sortOrder) {
    // Layer values stay in units and the scale turns them into pixels: a paper of 0.07 becomes
    // about 27 pixels. SecondShot is both the time of the second burst and the cannon's duration,
    // so changing it moves the two together.
    constexpr float PixelsPerUnit = 380, Lean = 17, SecondShot = 0.25f;
    ParticleLayer paper = confetti(60);
    // Added to the 60 from the shared layer, this makes 95 papers per cannon.
    paper.bursts.push_back({SecondShot, 35});
    paper.lifetime = {2.6f, 3.8f};
    paper.spread = {0, 24};
    paper.speed = {6, 16};
    // Copied only after lifetime, spread and speed are set, so the stars fly along with the paper.
    // Later changes to paper would not reach them.
    ParticleLayer stars = paper;
    stars.texture = Textures::Star();
    stars.facing = Facing::Camera;
    // Replaces both copied bursts, so stars come with the first shot only.
    stars.bursts = {{0, 8}};
    stars.size = {0.15f, 0.22f};
    stars.aspect = 1;
    stars.spin = {-200, 200};
    stars.colors = {Palette::Yellow};

    // The overlay component sits on this parent object, and the cannons are added as its children.
    SceneObject& screen = parent.AddChild("ScreenConfetti");
    screen.AddComponent<OverlayParticles>({.sortOrder = sortOrder});
    // Side -1 gives x = 0 and side 1 gives the full screen width; the same sign flips the lean, so
    // the two cannons mirror each other.
    for (const float side : {-1.0f, 1.0f})
        add(screen, "Cannon",
            {.position = {Screen::Width * (1 + side) / 2, Screen::Height * 0.15f, 0},
             .angles = {0, 0, side * Lean},
             .scale = PixelsPerUnit},
            {.layers = {paper, stars}, .duration = SecondShot, .space = Space::Local});
    // The system returned has no layers of its own; the paper and stars belong to the two cannon
    // systems beneath it.
    return screen.AddComponent<ParticleSystem>({});
}

} // namespace Keldor::Effects
