/*
 * Builds the camp's three screens: upgrades, wardrobe and garden. All start from addFrame, which
 * lays out an upper group with the back button, a lower group that holds the main content, and a
 * shield, and gives them the shared sliding animation. The Add functions fill the groups with
 * buttons, tags and notices and pass them to the component that runs the screen. The widget names
 * used by the clips and the order in which widgets are added both matter, since later ones cover
 * earlier ones.
 */
#include "content/camp/CampScreens.h"

#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/screens/Kit.h"
#include "day/camp/UIHomeGarden.h"
#include "engine/animation/Animator.h"
#include "engine/data/DataNode.h"

namespace Keldor::Camp {
namespace {

using namespace Screens;

constexpr Vector2 BackSize{136, 146};
/// Where the HUD has its counters and its settings button.
constexpr Layout CounterLayout = Layout::At(Anchor::TopLeft, {200, -110}, CounterSize);
constexpr Layout BackLayout = Layout::At(Anchor::TopRight, {-110, -115}, BackSize);
constexpr Color Greyed = Palette::Disabled;

/// The lower group leaves through the bottom of the screen. The upper one, whose counter and button stand close to the
/// top edge, only rises a little as it fades, so that nothing of it is cut off by that edge. Nothing can be pressed on
/// a screen that is leaving.
ControllerPtr slideController() {
    constexpr Vector3 Above{0, 30, 0}, Below{0, -1100, 0};
    constexpr float ShowSeconds = 0.35f, HideSeconds = 0.25f;
    // Keys are seconds from the start of the clip. The shield goes off at time 0, since it stays
    // on after an earlier Hide and would otherwise go on blocking the screen.
    static const ClipPtr show =
        MakeClip({.tracks = {Track::Position("Upper", {{0, Above}, {ShowSeconds, {}, Ease::OutCubic}}),
                             Track::Float("Upper", SetWidgetAlpha, {{0, 0}, {ShowSeconds, 1, Ease::OutCubic}}),
                             Track::Position("Lower", {{0, Below}, {ShowSeconds, {}, Ease::OutCubic}}),
                             Track::Active("Shield", {{0, false}})}});
    // Turns the shield on at time 0, before anything has moved. Hiding starts from rest and
    // mirrors Show with a shorter time of 0.25 against 0.35.
    static const ClipPtr hide =
        MakeClip({.tracks = {Track::Position("Upper", {{0, {}}, {HideSeconds, Above, Ease::InQuad}}),
                             Track::Float("Upper", SetWidgetAlpha, {{0, 1}, {HideSeconds, 0, Ease::InQuad}}),
                             Track::Position("Lower", {{0, {}}, {HideSeconds, Below, Ease::InQuad}}),
                             Track::Active("Shield", {{0, true}})}});
    static const ControllerPtr controller = MakeController({.states = {{"Show", show}, {"Hide", hide}}});
    return controller;
}

/// What the three screens have in common.
struct Frame {
    SceneObject& screen;
    Widget &upper, &lower;
    Button& back;
    Animator& animator;
};

Frame addFrame(SceneObject& parent, std::string name, std::string backName) {
    SceneObject& screen = Canvas::Create(parent, std::move(name), Order::Hud);
    // The clips address Upper, Lower and Shield by these names. A renamed widget would drop out of
    // the sliding animation.
    Widget& upper = AddWidget(screen, "Upper");
    Widget& lower = AddWidget(screen, "Lower");
    // Added after both groups, so that while active it lies over them and takes the pointer before
    // their buttons do.
    AddWidget(screen, "Shield").SetBlocksPointer(true);
    Button& back =
        AddButton(upper, std::move(backName), BackLayout, {.icon = Icon::Close, .color = Palette::Danger}).button;
    return {screen, upper, lower, back, screen.AddComponent<Animator>({.controller = slideController()})};
}

/// Takes its object away when the screen closes, so that a notice does not go on at the next visit.
class Fleeting : public Component {
    void OnDisable() override { GetObject().SetActive(false); }
};

/// Springs up, shakes its head, and goes again.
Animator& addNotice(WidgetParent parent, float height, Icon icon, std::string text) {
    constexpr Vector3 Full = Vector3::One;
    // The pill grows from nothing in 0.2 seconds, tilts by 4 and then -3 degrees until 0.5, holds
    // until 1.5 and is gone at 1.7. The tracks move the child "Pill", so the notice itself keeps
    // its scale.
    static const ControllerPtr controller = MakeController(
        {.states = {
             {"Play",
              MakeClip({.tracks = {
                            Track::Scale(
                                "Pill", {{0, {}}, {0.2f, Full, Ease::OutBack}, {1.5f, Full}, {1.7f, {}, Ease::InQuad}}),
                            Track::Rotation("Pill",
                                            {{0.15f, {}}, {0.25f, {0, 0, 4}}, {0.37f, {0, 0, -3}}, {0.5f, {}}})}})}}});
    Widget& notice = AddWidget(parent, "NotEnough", Layout::At(Anchor::Bottom, {0, height}, {760, 124}));
    // The corner of 62 is half of the notice's height of 124, which rounds the ends fully; the
    // face is inset by 6 and so takes a corner of 56.
    Image& pill = AddTile(notice, "Pill", Layout::Fill(), Palette::Ink, 62);
    AddTile(pill, "Face", Layout::Fill({6, 6}), Palette::Danger, 56);
    AddIcon(pill, Layout::At(Anchor::Left, {78, 0}, {104, 104}), icon);
    AddOutlinedText(pill, "Text", {{50, 0}, {580, 90}}, std::move(text), 58);
    notice.GetObject().AddComponent<Fleeting>();
    return notice.GetObject().AddComponent<Animator>({.controller = controller});
}

/// An icon and a word or a number on a pill.
struct Tag {
    SceneObject& area;
    Label& label;
};

Tag addTag(WidgetParent parent, std::string name, const Layout& layout, Color color, Icon icon, std::string text = {}) {
    // A tag of 400 by 84 gets an icon of about 94, which stands out some 5 above and below the
    // pill. The icon ends about 86.6 from the left edge and the text's area begins at about 87.5,
    // so the two keep clear of each other.
    const float height = layout.size.y, side = height * 1.12f;
    Image& pill = AddTile(parent, std::move(name), layout, color, height / 2);
    AddIcon(pill, Layout::At(Anchor::Left, {side * 0.42f, 1}, {side, side}), icon);
    return {pill.GetObject(), AddOutlinedText(pill, "Text", {{side * 0.38f, 1}, {layout.size.x - side * 1.1f, height}},
                                              std::move(text), height * 0.68f)};
}

/// Gives the button the turning mark of its wait for an advertisement.
UIRewardButton& addOffer(Button& button, Vector2 markPosition, float markSize = 124) {
    // Callers come here after adding a button's other contents, so the disc lies over them while
    // it is shown.
    Image& loading = AddPicture(button, "Waiting", {markPosition, {markSize, markSize}}, DiscSprite(), Palette::Ink);
    AddSpinner(loading, Layout::Fill({8, 8}));
    loading.GetObject().SetActive(false);
    return button.GetObject().AddComponent<UIRewardButton>({.button = button, .loading = loading.GetObject()});
}

UIUpgradeButton& addUpgradeButton(WidgetParent parent, std::string name, float x, Icon icon, std::string title) {
    constexpr Vector2 Size{500, 300};
    constexpr Layout TagLayout = Layout::At(Anchor::Bottom, {0, 88}, {400, 84});
    // Layouts position the middle of a widget, so half the height is added: the lower edge lies 20
    // above the banner.
    const ButtonParts parts =
        AddButton(parent, std::move(name), Layout::At(Anchor::Bottom, {x, BannerHeight + 20 + Size.y / 2}, Size), {});
    Image& card = parts.background;
    // Lies over the card but under the icon and texts added next, so they remain visible on a
    // greyed button.
    Image& greyed = AddPicture(card, "Greyed", Layout::Fill(), ButtonSprite(Greyed));
    AddIcon(card, Layout::At(Anchor::TopLeft, {112, -72}, {180, 180}), icon);
    AddOutlinedText(card, "Title", Layout::At(Anchor::Top, {82, -56}, {280, 72}), std::move(title), 60);
    Label& level = AddOutlinedText(card, "Level", Layout::At(Anchor::Top, {82, -124}, {280, 60}), "", 46);
    level.SetColor(Palette::FlameCore);
    // The price or the offer covers the stars until the track is at its maximum.
    for (const float starX : {-86.f, 0.f, 86.f})
        AddIcon(card, Layout::At(Anchor::Bottom, TagLayout.position + Vector2{starX, 0}, {80, 80}), Icon::Star);
    // Both tags use the same place and come after the stars, so either one hides them; the row of
    // stars is 2 * 86 + 80 = 252 wide, well inside the tag's 400.
    const Tag price = addTag(card, "Price", TagLayout, Palette::DarkBark, Icon::Wood);
    const Tag offer = addTag(card, "Offer", TagLayout, Palette::Reward, Icon::Video, "Free");
    return card.GetObject().AddComponent<UIUpgradeButton>({.rewardButton = addOffer(parts.button, {0, 0}),
                                                           .levelText = level,
                                                           .rewardArea = offer.area,
                                                           .costArea = price.area,
                                                           .costText = price.label,
                                                           .bgDisable = greyed.GetObject()});
}

constexpr Vector2 CellSize{228, 290};

// Makes a cell without a parent. The wardrobe hands this function itself to UISkin as the cell
// template, so the picture and the prices start empty here.
Day::UISkinCell& buildSkinCell() {
    constexpr float Corner = 34;
    constexpr Layout TagLayout = Layout::At(Anchor::Bottom, {0, 44}, {200, 62});
    // The wait for an advertisement turns over the offer's tag, below the skin's face.
    constexpr Vector2 WaitingMark{0, 48 - CellSize.y / 2};
    SceneObject& cell = SceneObject::Create("SkinCell");
    cell.AddComponent<Widget>(Layout{.size = CellSize});
    // Background, Greyed and Selected fill the same area, each over the one before. Selected's
    // face is inset by 10, which leaves a green rim around it.
    Image& background = AddTile(cell, "Background", Layout::Fill(), Palette::NoonHorizon, Corner);
    Image& greyed = AddTile(cell, "Greyed", Layout::Fill(), Palette::PanelShade, Corner);
    Image& selected = AddTile(cell, "Selected", Layout::Fill(), Palette::Go, Corner);
    AddTile(selected, "Face", Layout::Fill({10, 10}), Palette::FlameCore, Corner - 10);
    AddIcon(selected, Layout::At(Anchor::TopRight, {-40, -40}, {76, 76}), Icon::Check);
    Image& picture = AddPicture(cell, "Thumbnail", {{0, 6}, {270, 270}}, nullptr);

    // Comes after the picture, so its 0.55 of opacity darkens the skin without hiding it.
    Image& locked = AddTile(cell, "Locked", Layout::Fill(), Palette::NightHorizon.WithAlpha(0.55f), Corner);
    const Tag day = addTag(locked, "Day", TagLayout, Palette::NightZenith, Icon::Lock);
    // The day, the two prices and the offer share one place, and each has its own area to switch.
    // The day's tag is a child of Locked and goes with it.
    const Tag price = addTag(cell, "Price", TagLayout, Palette::Go, Icon::Cotton);
    const Tag highPrice = addTag(cell, "HighPrice", TagLayout, Greyed, Icon::Cotton);
    const Tag offer = addTag(cell, "Offer", TagLayout, Palette::Reward, Icon::Video, "Free");
    Button& button = cell.AddComponent<Button>();
    cell.AddComponent<UIHapticButton>();
    // WaitingMark counts from the cell's centre: 48 - 290 / 2 = -97 puts the mark's middle 48
    // above the lower edge. The disc is 96 across, so it ends at that edge and covers the height
    // of the tag, which spans 13 to 75.
    return cell.AddComponent<Day::UISkinCell>({.skinImage = picture,
                                               .lockedText = day.label,
                                               .costEnabledText = price.label,
                                               .costDisabledText = highPrice.label,
                                               .lockedArea = locked.GetObject(),
                                               .selectedArea = selected.GetObject(),
                                               .costEnabledArea = price.area,
                                               .costDisabledArea = highPrice.area,
                                               .rewardArea = offer.area,
                                               .rewardButton = addOffer(button, WaitingMark, 96),
                                               .bgImage = background,
                                               .bgDisableImage = greyed});
}

/// One of the garden screen's three faces: a panel with a ribbon.
Image& addGardenArea(WidgetParent parent, std::string name, std::string title, float height) {
    Image& panel = AddPanel(parent, std::move(name),
                            Layout::At(Anchor::Bottom, {0, BannerHeight + 20 + height / 2}, {800, height}));
    AddTitle(panel, std::move(title), Layout::At(Anchor::Top, {0, -10}, {660, 150}), Palette::Teal);
    return panel;
}

Day::UIHomeGarden& addGardenUi(SceneObject& garden) {
    constexpr Layout ButtonLayout = Layout::At(Anchor::Bottom, {0, 135}, {620, ButtonSize.y});
    const Frame frame = addFrame(garden, "UIHomeGarden", "GardenBack");
    // The three areas stand on the same spot at the bottom, so they overlap unless UIHomeGarden
    // has just one of them active.
    Image& seed = addGardenArea(frame.lower, "SeedArea", "Time to sow", 330);
    Image& harvest = addGardenArea(frame.lower, "HarvestArea", "Cotton is ripe!", 330);
    Image& growing = addGardenArea(frame.lower, "GrowingArea", "Growing...", 470);
    AddIcon(growing, {{-190, 70}, {124, 124}}, Icon::Clock);
    return frame.screen.AddComponent<Day::UIHomeGarden>(
        {.seedArea = seed.GetObject(),
         .growingArea = growing.GetObject(),
         .harvestArea = harvest.GetObject(),
         .seedButton = AddButton(seed, "GardenSeed", ButtonLayout, {.text = "Plant", .icon = Icon::Plant}).button,
         .harvestRewardButton = AddRewardButton(growing, "GardenSkip", ButtonLayout, "Ripen now").reward,
         .harvestButton =
             AddButton(harvest, "GardenHarvest", ButtonLayout, {.text = "Harvest", .icon = Icon::Cotton}).button,
         .backButton = frame.back,
         .remainText = AddText(growing, "Remain", {{100, 72}, {400, 140}}, "", 120, Anchor::Left),
         .animator = frame.animator});
}

} // namespace

UIUpgrade& AddUpgradeScreen(SceneObject& parent) {
    const Frame frame = addFrame(parent, "UIUpgrade", "UpgradeBack");
    // Centres at -262 and 262 with buttons 500 wide leave a gap of 24 between them.
    return frame.screen.AddComponent<UIUpgrade>(
        {.houseButton = addUpgradeButton(frame.lower, "UpgradeHouse", -262, Icon::House, "Shelter"),
         .decoButton = addUpgradeButton(frame.lower, "UpgradeDeco", 262, Icon::Flower, "Camp"),
         .backButton = frame.back,
         .woodText = AddCounter(frame.upper, "Wood", CounterLayout, Icon::Wood).label,
         .notEnoughAnimator = addNotice(frame.lower, 560, Icon::Wood, "Not enough wood"),
         .animator = frame.animator});
}

Day::UISkin& AddWardrobe(SceneObject& parent) {
    // PanelTop is measured from the bottom of the screen; the garden button and the notice are
    // placed from it and follow when PanelHeight changes.
    constexpr float PanelHeight = 800, PanelTop = BannerHeight + PanelHeight;
    const Frame frame = addFrame(parent, "UISkin", "SkinBack");
    Image& panel = AddPanel(frame.lower, "Panel",
                            Layout::At(Anchor::Bottom, {0, BannerHeight + PanelHeight / 2}, {1060, PanelHeight}));
    // Four cells of 228, three gaps of 16 and a padding of 8 on both sides take 976 of the 1000
    // that the inset of 30 leaves in a panel of 1060.
    ScrollList& list = ScrollList::Create(panel, "Skins", Layout::Fill({30, 36}),
                                          {.columns = 4, .cellSize = CellSize, .spacing = {16, 16}, .padding = 8});
    const ButtonParts garden =
        AddButton(frame.lower, "SkinGarden", Layout::At(Anchor::BottomRight, {-135, PanelTop + 125}, {190, 200}),
                  {.icon = Icon::Plant, .color = Palette::Teal, .caption = "Garden"});
    return frame.screen.AddComponent<Day::UISkin>(
        {.cellTemplate = buildSkinCell,
         .content = list.Content(),
         .skinShopData = SkinShopData(DataNode::Load("Skins.json")),
         .notEnoughAnimator = addNotice(frame.lower, PanelTop - 20, Icon::Cotton, "Not enough cotton"),
         .cottonText = AddCounter(frame.upper, "Cotton", CounterLayout, Icon::Cotton).label,
         .animator = frame.animator,
         .backButton = frame.back,
         .gardenButton = garden.button});
}

Day::HomeGardenController& AddGardenScreen(SceneObject& parent) {
    // Both points are given in the garden site's own axes, so the view goes with the site if that
    // is moved or turned.
    const Levels::Shot view{Sites::Garden.At({0, 3, -4.6f}), Sites::Garden.At({0, 0.3f, 0.2f}), 56};
    SceneObject& garden = parent.AddChild("HomeGarden");
    // The camera and the screen are made under the garden's object, so they are active only while
    // it is.
    return garden.AddComponent<Day::HomeGardenController>({.harvestDayData = DayData::GetDayData("GardenHarvest"),
                                                           .gardenDayData = DayData::GetDayData("GardenPlanting"),
                                                           .camera = Levels::AddCamera(garden, view),
                                                           .ui = addGardenUi(garden)});
}

} // namespace Keldor::Camp
