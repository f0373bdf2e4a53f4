/*
 * Paints the interface's icons in code and puts an ink line around emoji glyphs. An icon is put
 * together from Stencil shapes by union, cut and overlap, painted in layers by a Painter and
 * turned into a sprite. IconSprite and EmojiSprite paint on first request and keep the result, the
 * first behind a lock and the second in a service. RegisterEmoji offers the thought pictures as
 * lazy resources, which go through EmojiSprite except for the pirate flag, put together here.
 */
#include "content/Palette.h"
#include "content/screens/Painter.h"
#include "content/screens/Sprites.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Fonts.h"

#include <map>
#include <mutex>

namespace Keldor::Screens {
namespace {

using S = Stencil;
using namespace Palette;

// The drawings below use a square of 160 by 160 with y running upwards, so the middle is {80, 80}
// and a positive turn is anticlockwise.
constexpr int Side = 160;
// Shared by the emoji and the painted flag, so that their lines match when they stand side by
// side.
constexpr int EmojiLineWidth = 4;
constexpr Vector2 Middle{Side * 0.5f, Side * 0.5f};
constexpr Color Shine = White.WithAlpha(0.6f);

Painter sheet() {
    return {Side, Side};
}

/// White and outlined like the text beside it.
Painter sign(const S& shape) {
    // The ink copy goes down first, grown by 8 like the line and moved 5 down, so it shows below
    // the outlined shape as a shadow.
    return sheet().Fill(shape.Grown(8).Moved({0, -5}), Ink).Ink(shape, Cream, White, 8);
}

// Points right at 0 degrees; 90 turns it up, 180 left and -90 down.
S arrow(float degrees) {
    return (S::Polygon({{84, 40}, {130, 80}, {84, 120}}).Grown(9) | S::Box({{22, 58}, {96, 102}}, 12))
        .Turned(Middle, degrees);
}

S gear() {
    S wheel = S::Circle(Middle, 47);
    // Each bar crosses the whole wheel and sticks out at both ends, so four bars make eight teeth.
    // They reach 63 from the middle, 16 beyond the wheel's 47.
    for (const float angle : {0.0f, 45.0f, 90.0f, 135.0f})
        wheel = wheel | S::Box({{66, 17}, {94, 143}}, 8).Turned(Middle, angle);
    // The hole is cut last, since the bars run through the middle and would fill it again.
    return wheel - S::Circle(Middle, 23);
}

// The bright arc covers 200 of the 360 degrees, so that the turning can be seen.
Painter spinner() {
    return sheet()
        .Ink(S::Circle(Middle, 52).Edge(26), DarkBark, DarkBark, 8)
        .Fill(S::Arc(Middle, 52, 0, 200, 26), Cream, White);
}

Painter video() {
    const S camera = S::Box({{14, 40}, {110, 124}}, 20) | S::Polygon({{104, 82}, {140, 58}, {140, 106}}).Grown(6);
    return sign(camera).Fill(S::Polygon({{52, 66}, {79, 82}, {52, 98}}).Grown(6), Ink);
}

Painter vibration() {
    // Drawn for the right side; the half turn below gives the left side its match.
    const S waves = S::Arc(Middle, 60, -22, 22, 11);
    return sign(S::Box({{48, 22}, {112, 140}}, 16) | waves | waves.Turned(Middle, 180))
        .Fill(S::Box({{59, 46}, {101, 126}}, 6), Ink);
}

Painter wood() {
    constexpr Vector2 Length{42, 28};
    Painter painter = sheet();
    // The logs are painted first and their cut ends in a second pass, so that no log hides an end.
    // Both loops must list the same points, and the end's radius of 25 is half the log's width of
    // 50.
    for (const Vector2 end : {Vector2{86, 42}, Vector2{34, 48}, Vector2{62, 92}}) {
        painter.Ink(S::Stroke({end, end + Length}, 50), Bark, Plank, 6)
            .Fill(S::Stroke({end + Vector2{20, 27}, end + Vector2{42, 42}}, 5), CutWood.WithAlpha(0.6f))
            .Fill(S::Stroke({end + Vector2{34, 10}, end + Vector2{52, 22}}, 4), DarkBark);
    }
    for (const Vector2 end : {Vector2{86, 42}, Vector2{34, 48}, Vector2{62, 92}}) {
        painter.Ink(S::Circle(end, 25), CutWood, Cream, 5)
            .Fill(S::Circle(end, 14).Edge(4) | S::Circle(end, 4), WoodRing);
    }
    return painter;
}

Painter cotton() {
    const Color shade = Lerp(Cotton, Blue, 0.22f);
    const Vector2 puffs[] = {{80, 116}, {44, 96}, {116, 96}, {58, 68}, {102, 68}, {80, 88}};
    Painter painter = sheet();
    // All the ink goes down before any puff. The line thus runs 37 - 30 = 7 wide around the whole
    // boll and not between the puffs.
    for (const Vector2 puff : puffs)
        painter.Fill(S::Circle(puff, 37), Ink);
    // The lighter disc is smaller by 4 and moved up and to the left, which leaves a crescent of
    // shade at the lower right.
    for (const Vector2 puff : puffs)
        painter.Fill(S::Circle(puff, 30), shade).Fill(S::Circle(puff + Vector2{-2, 4}, 26), Cotton, White);
    const S husk = S::Polygon({{80, 28}, {48, 34}, {28, 58}, {64, 48}, {80, 70}, {96, 48}, {132, 58}, {112, 34}});
    return painter.Ink(husk.Grown(2) | S::Stroke({{80, 34}, {84, 13}}, 11), Leaf, LightLeaf, 6);
}

Painter lock() {
    // The shackle comes first, so that the body, which reaches up to 96, covers its lower part.
    return sheet()
        .Ink(S::Box({{52, 60}, {108, 138}}, 28).Edge(17), Grey, Steel)
        .Ink(S::Box({{28, 14}, {132, 96}}, 20), Orange, Yellow)
        .Fill(S::Circle({80, 62}, 12) | S::Stroke({{80, 60}, {80, 38}}, 12), Ink)
        .Fill(S::Stroke({{42, 66}, {42, 80}}, 8), Shine);
}

Painter heart() {
    const S lobes = S::Circle({51, 100}, 37) | S::Circle({109, 100}, 37);
    return sheet()
        .Ink(lobes | S::Polygon({{30, 79}, {80, 28}, {130, 79}, {80, 100}}).Grown(7), Red, Coral)
        .Fill(S::Arc({51, 100}, 22, 95, 170, 9), Shine);
}

Painter clock() {
    return sheet()
        .Ink(S::Circle(Middle, 66), Blue, Cyan)
        .Fill(S::Circle(Middle, 50), Cream, White)
        .Fill(S::Stroke({{80, 114}, Middle, {104, 66}}, 12), Ink);
}

Painter shirt() {
    // The neck is cut after the growing, which would otherwise narrow it. The circle of 33 around
    // the same point, kept inside the cloth, leaves a collar 33 - 23 = 10 wide.
    const S cloth = S::Polygon({{48, 22},
                                {112, 22},
                                {112, 90},
                                {130, 80},
                                {146, 110},
                                {108, 136},
                                {52, 136},
                                {14, 110},
                                {30, 80},
                                {48, 90}})
                        .Grown(4) -
                    S::Circle({80, 146}, 23);
    return sheet()
        .Ink(cloth, Coral, Lerp(Coral, White, 0.25f))
        .Fill(cloth & (S::Box({{42, 36}, {118, 48}}) | S::Box({{42, 62}, {118, 74}})), Cream)
        .Fill(cloth & S::Circle({80, 146}, 33), Cream);
}

Painter house() {
    // The door is a rounded box cut off at 12, so its top corners stay round and its foot is
    // straight.
    return sheet()
        .Ink(S::Box({{34, 16}, {126, 96}}, 8), Plank, CutWood)
        .Fill(S::Box({{64, 0}, {96, 62}}, 16) & S::Box({{0, 12}, {Side, Side}}), Ink)
        .Ink(S::Polygon({{20, 88}, {80, 140}, {140, 88}}).Grown(7), Red, Coral)
        .Fill(S::Stroke({{54, 106}, {76, 125}}, 7), Shine);
}

Painter plant() {
    // Two circles of radius 46, set 24 above and below the middle, overlap in a pointed leaf 44
    // high and about 78 long.
    const S leaf = S::Circle({0, -24}, 46) & S::Circle({0, 24}, 46);
    // Each leaf is moved first and then turned about a point on the stem, so its inner tip stays
    // there while the outer one rises.
    const S sprout = leaf.Moved({116, 96}).Turned({80, 96}, 32) | leaf.Moved({44, 86}).Turned({80, 86}, -28) |
                     S::Stroke({{80, 40}, {80, 94}}, 13);
    return sheet()
        .Ink(sprout, Leaf, Lime)
        .Ink(S::Ellipse({80, 18}, {52, 32}) & S::Box({{0, 16}, {Side, Side}}), Soil, Clay);
}

Painter hammer() {
    // Handle and head are laid out upright and share one turn about the same point, which keeps
    // them joined.
    constexpr float Tilt = -38;
    return sheet()
        .Ink(S::Stroke({{80, 12}, {80, 110}}, 24).Turned(Middle, Tilt), Bark, CutWood)
        .Ink(S::Box({{34, 92}, {126, 136}}, 12).Turned(Middle, Tilt), Grey, White);
}

Painter gift() {
    // The ellipse is symmetric, so moving it by 48, from 56 to 104, mirrors it about 80; the
    // opposite angles complete the bow.
    const S loop = S::Ellipse({56, 128}, {24, 14});
    return sheet()
        .Ink(loop.Turned({80, 120}, -14) | loop.Moved({48, 0}).Turned({80, 120}, 14), Reward, Yellow)
        .Ink(S::Box({{30, 14}, {130, 90}}, 10), Red, Coral)
        .Fill(S::Box({{68, 14}, {92, 90}}), Reward, Yellow)
        .Ink(S::Box({{20, 86}, {140, 114}}, 8), Coral, Coral)
        .Fill(S::Box({{66, 86}, {94, 114}}), Yellow);
}

Painter flower() {
    S petals = S::Circle(Middle, 30);
    // Five petals 72 degrees apart close the full circle.
    for (int i = 0; i < 5; ++i)
        petals = petals | S::Circle({80, 120}, 28).Turned(Middle, 72 * i);
    return sheet().Ink(petals, Magenta, Pink).Ink(S::Circle(Middle, 20), Reward, Yellow, 5);
}

Painter paintIcon(Icon icon) {
    // With no default, an icon that has no case ends in the blank sheet below, and compilers that
    // check enums can point it out.
    switch (icon) {
    case Icon::None: break;
    case Icon::Video: return video();
    case Icon::Close: return sign(S::Stroke({{42, 44}, {118, 120}}, 32) | S::Stroke({{42, 120}, {118, 44}}, 32));
    case Icon::Check: return sign(S::Stroke({{30, 82}, {64, 46}, {130, 118}}, 32));
    case Icon::Settings: return sign(gear());
    case Icon::ArrowLeft: return sign(arrow(180));
    case Icon::ArrowRight: return sign(arrow(0));
    case Icon::ArrowUp: return sign(arrow(90));
    case Icon::ArrowDown: return sign(arrow(-90));
    case Icon::Play: return sign(S::Polygon({{50, 38}, {124, 82}, {50, 126}}).Grown(14));
    case Icon::Retry:
        return sign(S::Arc({78, 78}, 44, 60, 335, 26) | S::Polygon({{92, 96}, {136, 92}, {122, 136}}).Grown(6));
    case Icon::Spinner: return spinner();
    case Icon::Info: return sign(S::Circle({80, 128}, 17) | S::Stroke({{80, 36}, {80, 80}}, 30));
    case Icon::Vibration: return vibration();
    case Icon::Wood: return wood();
    case Icon::Cotton: return cotton();
    case Icon::Lock: return lock();
    case Icon::Star: return sheet().Ink(S::Star({80, 75}, 5, 64, 32).Grown(9), Reward, FlameCore);
    case Icon::Heart: return heart();
    case Icon::Clock: return clock();
    case Icon::Shirt: return shirt();
    case Icon::House: return house();
    case Icon::Plant: return plant();
    case Icon::Hammer: return hammer();
    case Icon::Gift: return gift();
    case Icon::Flower: return flower();
    }
    return sheet();
}

/// The font has this flag only as a joined sequence, which our text cannot set.
SpritePtr paintPirateFlag() {
    const S cloth =
        S::Polygon({{26, 140}, {66, 146}, {106, 136}, {148, 140}, {148, 46}, {106, 42}, {66, 52}, {26, 46}});
    // Later steps cover earlier ones: the pole lies over the cloth's edge and the skull on the
    // cloth. The line goes around last, once cloth and pole are both there.
    return sheet()
        .Fill(cloth.Grown(3), Black, Charcoal)
        .Fill(S::Stroke({{20, 14}, {20, 146}}, 12), Bark, Plank)
        .Stamp(*Fonts::EmojiSprite(U'☠'), Rect::Around({88, 94}, {88, 83}))
        .InkAround(EmojiLineWidth)
        .ToSprite();
}

struct NamedEmoji {
    const char* name;
    char32_t emoji;
};

constexpr char32_t PirateFlag = U'🏴';
// A name becomes the end of a resource path, so changing one changes the path it is found under,
// and two equal names would share a path.
constexpr NamedEmoji Thoughts[] = {
    {"Fish", U'🐟'},          {"Coconut", U'🥥'},
    {"Fire", U'🔥'},          {"Sos", U'🆘'},
    {"Water", U'💧'},         {"Egg", U'🥚'},
    {"Warning", U'⚠'},        {"Rain", U'🌧'},
    {"House", U'🛖'},         {"Bear", U'🐻'},
    {"Axe", U'🪓'},           {"Banana", U'🍌'},
    {"Bee", U'🐝'},           {"Chicken", U'🐓'},
    {"Danger", U'❗'},        {"FaceBandage", U'🤕'},
    {"FaceGrimace", U'😬'},   {"FaceScream", U'😱'},
    {"FaceSerious", U'😠'},   {"FaceYawn", U'🥱'},
    {"Fork", U'🍴'},          {"Gorilla", U'🦍'},
    {"Letter", U'💌'},        {"Meat", U'🍖'},
    {"Moon", U'🌙'},          {"PirateFlag", PirateFlag},
    {"Plant", U'🌱'},         {"Potato", U'🥔'},
    {"Rabbit", U'🐰'},        {"Sun", U'🌞'},
    {"Thunderstorm", U'⛈'},   {"Tools", U'🛠'},
    {"Boat", U'⛵'},          {"Bow", U'🏹'},
    {"Crab", U'🦀'},          {"Crocodile", U'🐊'},
    {"FaceSurprised", U'😲'}, {"Fist", U'👊'},
    {"Island", U'🏝'},        {"Leaf", U'🍃'},
    {"Ship", U'🚢'},          {"Skull", U'💀'},
};

struct PaintedIcons {
    std::map<char32_t, SpritePtr> emoji;
};

} // namespace

SpritePtr IconSprite(Icon icon) {
    if (icon == Icon::None)
        return nullptr;
    // An icon never changes, so one painting serves the whole program, and a worker may paint it ahead.
    static std::mutex guard;
    static std::map<Icon, SpritePtr> painted;
    // Held while painting, so a second caller waits and then finds the sprite ready. paintIcon
    // must not call back into IconSprite, because this mutex cannot be locked twice by one thread.
    const std::scoped_lock lock(guard);
    // A new entry starts out null, which marks it as not painted yet.
    SpritePtr& sprite = painted[icon];
    if (!sprite)
        sprite = paintIcon(icon).ToSprite();
    return sprite;
}

SpritePtr EmojiSprite(char32_t emoji) {
    // This map has no lock, so calls must not overlap. The reference stays valid while others are
    // added, since a std::map does not move its entries.
    SpritePtr& sprite = Service<PaintedIcons>().emoji[emoji];
    if (!sprite) {
        const SpritePtr plain = Fonts::EmojiSprite(emoji);
        // The sheet grows by the line's 4 plus 1 spare on each side, or the line would be cut off.
        // A glyph of 64 by 64 gets a sheet of 74, stamped from 5 to 69.
        const Vector2 margin{EmojiLineWidth + 1, EmojiLineWidth + 1}, size = plain->size + margin * 2;
        sprite = Painter(size.x, size.y).Stamp(*plain, {margin, size - margin}).InkAround(EmojiLineWidth).ToSprite();
    }
    return sprite;
}

void RegisterEmoji() {
    for (const NamedEmoji& thought : Thoughts)
        Resources::AddLazy<SpritePtr>(std::string("Emoji/Emoji") + thought.name, [emoji = thought.emoji] {
            // Runs when the resource is first wanted. The flag is told apart by its character, so
            // the table has to use the PirateFlag constant.
            return emoji == PirateFlag ? paintPirateFlag() : EmojiSprite(emoji);
        });
}

// The pointers lead to string literals, so they stay valid as long as the program runs.
std::vector<const char*> EmojiNames() {
    std::vector<const char*> names;
    for (const NamedEmoji& thought : Thoughts)
        names.push_back(thought.name);
    return names;
}

} // namespace Keldor::Screens
