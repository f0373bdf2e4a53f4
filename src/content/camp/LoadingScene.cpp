/*
 * Starts the heavy building of the camp on workers, then composes the title screen from painted
 * sprites on one canvas. Widgets are added from back to front, so the order of the calls matters:
 * the sea covers the lower part of the sun, and the islet covers the sea. Sprites are drawn with
 * Painter from stencils in pixel coordinates and then stretched to their layout, while endless
 * tweens keep clouds and ripples moving. The spinner is handed to LoadingMain at the end.
 */
#include "content/camp/LoadingScene.h"

#include "content/camp/Camp.h"
#include "content/camp/Shelters.h"
#include "content/characters/HumanClips.h"
#include "content/effects/ParticleTextures.h"
#include "content/island/Scenery.h"
#include "content/screens/CompleteScreen.h"
#include "content/screens/Kit.h"
#include "content/screens/Painter.h"
#include "content/screens/SharedScreens.h"
#include "content/screens/Sprites.h"
#include "day/LoadingMain.h"
#include "engine/async/Task.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace Keldor {
namespace {

using namespace Screens;

/// Pixels above the bottom of the screen.
constexpr float Horizon = 800;

/// Across the whole screen, between two heights.
void addGradient(SceneObject& screen, std::string name, float from, float to, Color bottom, Color top) {
    // The sprite is a strip 2 pixels wide that is stretched over the screen, hence keepsAspect =
    // false. The box overshoots the canvas on every side, so its soft edges fall outside and no
    // border shows.
    constexpr int Steps = 64;
    const SpritePtr sprite = Painter(2, Steps).Fill(Stencil::Box({{-4, -1}, {6, Steps + 1}}), bottom, top).ToSprite();
    AddWidget<Image>(screen, std::move(name),
                     Layout::At(Anchor::Bottom, {0, (from + to) / 2}, {Screen::Width, to - from}),
                     {.sprite = sprite, .keepsAspect = false});
}

void drift(const Widget& widget, float pixels, float seconds) {
    // Relative to where the layout has put the widget, so the widget must be placed before this is
    // called. Yoyo brings it back along the same way, so the loop has no jump.
    Tween::LocalMoveX(widget.GetTransform(), pixels, seconds)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Endless, LoopMode::Yoyo);
}

SpritePtr paintCloud() {
    // One flat-bottomed shape: the three puffs are joined to the box before filling, so the
    // gradient runs through the whole cloud and not through each puff.
    const Stencil puffs = Stencil::Box({{6, 6}, {250, 58}}, 26) | Stencil::Circle({78, 56}, 36) |
                          Stencil::Circle({134, 72}, 48) | Stencil::Circle({188, 52}, 32);
    return Painter(256, 128).Fill(puffs, Palette::NoonHorizon, Palette::Cloud).ToSprite();
}

void addSky(SceneObject& screen) {
    addGradient(screen, "Sky", Horizon, Screen::Height, Palette::NoonHorizon, Palette::NoonZenith.Shaded(0.92f));
    // The disc is 540 across and centred at 930, so it reaches down to 660. The 140 pixels below
    // the horizon are hidden by the sea, which is added later.
    constexpr Vector2 Sun{0, Horizon + 130};
    AddRays(screen, Layout::At(Anchor::Bottom, Sun, {1900, 1900}), Palette::Sun.WithAlpha(0.7f));
    AddPicture(screen, "Halo", Layout::At(Anchor::Bottom, Sun, {680, 680}), DiscSprite(),
               Palette::Sun.WithAlpha(0.45f));
    AddPicture(screen, "Sun", Layout::At(Anchor::Bottom, Sun, {540, 540}), DiscSprite(), Palette::FlameCore);

    // The sprite is 256 by 128, and a height of half the width keeps that shape.
    static const SpritePtr cloud = paintCloud();
    // Each is x, y and width.
    for (const Vector3 place : {Vector3{-380, 1790, 380}, {390, 1760, 280}, {-420, 1010, 300}, {430, 930, 340}})
        drift(AddPicture(screen, "Cloud", Layout::At(Anchor::Bottom, place.XY(), {place.z, place.z / 2}), cloud),
              -place.x / 8, 6);
}

void addSea(SceneObject& screen) {
    addGradient(screen, "Sea", 0, Horizon, Palette::DeepSea, Palette::Lagoon);
    // Each is x, y and width.
    for (const Vector3 place : {Vector3{-430, 765, 110},
                                {440, 745, 130},
                                {-330, 460, 170},
                                {-230, 422, 70},
                                {350, 440, 200},
                                {-410, 250, 140},
                                {400, 200, 110}})
        drift(AddTile(screen, "Ripple", Layout::At(Anchor::Bottom, place.XY(), {place.z, 12}),
                      Palette::Foam.WithAlpha(0.5f), 6),
              place.z / 4, 1.5f);
}

/// An arched leaf that leaves `crown` to the right (side 1) or the left (side -1), lifted by that many degrees.
Stencil frond(Vector2 crown, float side, float lift, float length) {
    const Vector2 middle = crown + Vector2{side * length / 2, -length * 0.06f};
    // Cutting a lower ellipse out of an upper one leaves the arch. With a length of 100 the top is
    // 29 above the middle and the cut reaches 2 above it, so the leaf is 27 thick there and thins
    // towards both ends.
    const Stencil arch = Stencil::Ellipse(middle, {length * 0.54f, length * 0.29f}) -
                         Stencil::Ellipse(middle - Vector2{0, length * 0.24f}, {length * 0.6f, length * 0.26f});
    // The turn is about the crown, so the leaf stays attached, and multiplying by side mirrors it:
    // a positive lift raises the tip on both sides.
    return arch.Turned(crown, side * lift);
}

void paintPalm(Painter& painter, Vector2 foot, Vector2 crown, float leafLength) {
    constexpr int Rings = 6;
    const auto along = [&](float share) {
        // The height grows evenly but the sideways lean with the square, so the trunk leaves the
        // ground upright and bends near the top. Half way up from x = 235 to 165 it has only
        // reached 217.5.
        return Vector2{Lerp(foot.x, crown.x, share * share), Lerp(foot.y, crown.y, share)};
    };
    for (int ring = 0; ring < Rings; ++ring) {
        const float share = static_cast<float>(ring) / Rings, width = leafLength * Lerp(0.24f, 0.16f, share);
        painter.Ink(Stencil::Stroke({along(share), along(share + 1.0f / Rings)}, width), Palette::Bark,
                    Palette::PalmBark, 4);
    }
    // Painted from back to front: the drooping pair first and in darker colours, the nearly level
    // pair last. Steeper leaves are shorter, for example 0.84 of the length at 48 degrees and 0.98
    // at 6.
    for (const float lift : {-32.0f, 48.0f, 6.0f})
        for (const float side : {-1.0f, 1.0f})
            painter.Ink(frond(crown, side, lift, leafLength * (1 - Abs(lift) / 300)),
                        lift < 0 ? Palette::DarkLeaf : Palette::Leaf, lift < 0 ? Palette::Leaf : Palette::LightGrass,
                        4);
    // Painted last, so that the coconuts cover the point where the leaves meet.
    for (const Vector2 offset : {Vector2{-0.09f, -0.05f}, {0.09f, -0.05f}, {0, -0.14f}})
        painter.Ink(Stencil::Circle(crown + offset * leafLength, leafLength * 0.09f), Palette::Coconut,
                    Palette::PalmBark, 4);
}

SpritePtr paintIslet() {
    Painter painter(640, 560);
    painter.Fill(Stencil::Ellipse({320, 66}, {314, 60}), Palette::Foam.WithAlpha(0.35f));
    painter.Fill(Stencil::Ellipse({320, 70}, {278, 44}), Palette::Foam);
    // The palms come before the mound on purpose. Their feet are at y = 130 and the sand rises to
    // about 150 there, so it hides the cut ends of the trunks.
    paintPalm(painter, {235, 130}, {165, 310}, 118);
    paintPalm(painter, {320, 130}, {400, 410}, 170);
    const Stencil mound = Stencil::Ellipse({320, 76}, {250, 32}).Blended(Stencil::Ellipse({310, 104}, {180, 52}), 24);
    painter.Ink(mound, Palette::WetSand, Palette::Sand, 4);
    painter.Ink(Stencil::Polygon({{432, 96}, {444, 134}, {474, 144}, {498, 118}, {500, 94}}).Grown(6),
                Palette::DarkRock, Palette::LightRock, 4);
    painter.Ink(Stencil::Star({200, 92}, 5, 19, 8).Grown(3).Turned({200, 92}, 15), Palette::Danger, Palette::Coral, 3);
    return painter.ToSprite();
}

void addTitle(SceneObject& screen) {
    Widget& title = AddWidget(screen, "Title", Layout::At(Anchor::Top, {0, -350}, {1040, 300}));
    AddWidget<Label>(title, "Name", Layout::Fill(),
                     {.text = "Keldor",
                      .fontSize = 270,
                      .color = Palette::Gold,
                      .outlineWidth = 17,
                      .outlineColor = Palette::Ink,
                      .shadowOffset = {0, -18},
                      .shadowColor = Palette::Ink,
                      .shrinksToFit = false});
    AddTitle(title, "Castaway Days", Layout::At(Anchor::Bottom, {0, -70}, {720, 150}));
    Pulse(title, 0.012f);
}

} // namespace

void BuildLoadingScene() {
    // The island, the shelters, the animals, the castaway's camp clips and the shared pictures are built on the workers
    // while this screen is shown.
    PrepareLand();
    PrepareSea();
    Camp::PrepareShelters();
    Camp::PrepareAnimals();
    Camp::PrepareModels();
    ParticleTextures::PaintAhead();
    RunAhead([] { Human::CampController(); });
    PaintAhead();
    PaintDialAhead();
    PaintSettingAhead();
    // The jobs above are queued first, so that they can run while this thread is still painting
    // the sprites below.
    SceneObject& screen = Canvas::Create("Loading", Order::Screen);
    addSky(screen);
    addSea(screen);
    static const SpritePtr islet = paintIslet();
    // The 640 by 560 painting is enlarged 1.5 times. Its lower edge is at 900 - 420 = 480, which
    // puts the foam at about 585, well below the horizon at 800.
    AddPicture(screen, "Islet", Layout::At(Anchor::Bottom, {0, 900}, {960, 840}), islet);
    addTitle(screen);
    Image& spinner =
        AddPicture(screen, "Spinner", Layout::At(Anchor::Bottom, {0, 320}, {140, 140}), IconSprite(Icon::Spinner));
    AddOutlinedText(screen, "Hint", Layout::At(Anchor::Bottom, {0, 200}, {600, 80}), "Loading…", 52);
    screen.AddComponent<Loading::LoadingMain>({.loadingImage = spinner.GetTransform()});
}

} // namespace Keldor
