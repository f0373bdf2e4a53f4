/*
 * Builds the ad cards, dialogs, banner and promotion tile out of Kit pieces, and registers a
 * builder for each under its panel path. A builder makes a root object, hangs the widgets under
 * it, and ends by adding the component that gets references to the parts it has to drive. The
 * cards share buildCard and the dialogs share buildDialog, which settle the common layout, while
 * the small builders add only what differs. Offsets are tuned to each other, so a changed height
 * or width usually touches several of them.
 */
#include "content/screens/PublisherPanels.h"

#include "content/screens/Kit.h"
#include "engine/scene/Resources.h"
#include "platform/KitPanels.h"

namespace Keldor::Screens {
namespace {

/// Over all of the game's own screens.
constexpr int BannerOrder = Order::Effects + 10, DialogOrder = BannerOrder + 10, CardOrder = DialogOrder + 10;
// Leaves a margin of 60 on either side of the text.
constexpr float PanelWidth = 900, TextWidth = 780;
constexpr Vector2 DialogButtonSize{380, 160};

// The text fills the tile, so the layout alone sets the size of the mark.
void addAdMark(WidgetParent parent, const Layout& layout) {
    Image& mark = AddTile(parent, "AdMark", layout, Palette::Reward, 20);
    AddText(mark, "Text", Layout::Fill(), "Ad", 42);
}

struct CardLook {
    std::string title;
    Color backdrop, ribbon;
    SpritePtr picture;
    // Title, frame and text hang from the panel's top, so a taller panel only gains room at its
    // foot.
    float panelHeight;
};

// References to parts in the scene, handed back so that the caller can add its own content and
// then the AdCard, which goes on the root.
struct Card {
    SceneObject& root;
    Image& panel;
    Button& closeButton;
};

Card buildCard(std::string name, const CardLook& look) {
    // The order comes to 60 + 10 + 10 + 10 = 90, above the dialogs at 80 and the banner at 70.
    SceneObject& root = Canvas::Create(std::move(name), CardOrder);
    Image& backdrop = AddPicture(root, "Backdrop", Layout::Fill(), nullptr, look.backdrop);
    // Keeps the pointer from the screens behind, also beside the panel.
    backdrop.SetBlocksPointer(true);
    AddRays(root, {{0, 60}, {2600, 2600}}, Palette::White.WithAlpha(0.4f));
    addAdMark(root, Layout::At(Anchor::TopLeft, {110, -120}, {110, 70}));

    Image& panel = AddPanel(root, "Panel", {{0, -20}, {PanelWidth, look.panelHeight}});
    AddTitle(panel, look.title, Layout::At(Anchor::Top, {}, TitleSize), look.ribbon);
    Image& frame = AddTile(panel, "Frame", Layout::At(Anchor::Top, {0, -400}, {TextWidth, 540}), Palette::NoonZenith);
    // The rays are 860 square and turn, so without clipping they would stick out of the 780 by 540
    // frame.
    frame.SetClipping(true);
    AddRays(frame, {{}, {860, 860}}, Palette::White);
    Pulse(AddPicture(frame, "Picture", {{}, {420, 420}}, look.picture));

    // Placed on the root and not on the panel, so it stays in the screen's corner whatever the
    // panel's height.
    const Layout corner = Layout::At(Anchor::TopRight, {-120, -130}, IconButtonSize);
    return {root, panel, AddButton(root, "AdClose", corner, {.icon = Icon::Close, .color = Palette::Danger}).button};
}

// Offsets count from the parent's top, so the parent has to span the whole panel. The text then
// covers 695 to 865 below the top, just under the frame, which ends at 670.
void addCardText(WidgetParent panel, std::string text) {
    AddText(panel, "Text", Layout::At(Anchor::Top, {0, -780}, {TextWidth, 170}), std::move(text), 54);
}

AdCard& buildInterstitial() {
    const Card card = buildCard("InterstitialCard", {.title = "Island break",
                                                     .backdrop = Palette::DeepSea,
                                                     .ribbon = Palette::Teal,
                                                     .picture = EmojiSprite(U'🏝'),
                                                     .panelHeight = 900});
    addCardText(card.panel, "Stretch your legs.\nThe island will wait!");
    // Only the close button is passed; the waiting and paid parts belong to the rewarded card.
    return card.root.AddComponent<AdCard>({.closeButton = card.closeButton});
}

AdCard& buildRewarded() {
    const Card card = buildCard("RewardedCard", {.title = "A gift for you",
                                                 .backdrop = Palette::Purple,
                                                 .ribbon = Palette::Reward,
                                                 .picture = IconSprite(Icon::Gift),
                                                 .panelHeight = 1160});
    // Centred 170 above the panel's bottom. At a height of 1160 that is 990 below the top, so the
    // 170 high button begins at 905, clear of the text that ends at 865.
    const auto atFoot = [](float x, Vector2 size) { return Layout::At(Anchor::Bottom, {x, 170}, size); };
    // Waiting and Paid occupy the same place, each with its own text and foot. AdCard gets both
    // objects, as only one of them can be readable at a time.
    Widget& waiting = AddWidget(card.panel, "Waiting");
    addCardText(waiting, "Stay until the bar is full\nto earn your reward.");
    // The bar spans -380 to 240 and the disc 260 to 380, so the pair is centred with a gap of 20.
    Image& bar = AddGauge(waiting, "Progress", atFoot(-70, {620, 80})).bar;
    Image& disc = AddPicture(waiting, "Disc", atFoot(320, {120, 120}), DiscSprite(), Palette::Info);
    Label& secondsLeft = AddOutlinedText(disc, "SecondsLeft", Layout::Fill(), "", 72);
    Widget& paid = AddWidget(card.panel, "Paid");
    addCardText(paid, "Thank you for waiting.\nThe reward is yours!");
    Button& collect =
        AddButton(paid, "AdCollect", atFoot(0, ButtonSize), {.text = "Collect", .icon = Icon::Check}).button;
    return card.root.AddComponent<AdCard>({.closeButton = card.closeButton,
                                           .waiting = waiting.GetObject(),
                                           .progress = bar,
                                           .secondsLeft = secondsLeft,
                                           .paid = paid.GetObject(),
                                           .collectButton = collect});
}

struct DialogLook {
    /// The buttons are named after it: "ReviewConfirm" and "ReviewClose".
    std::string name;
    // Has to hold 120 for the title, 260 for the buttons and the picture; the message gets what is
    // left.
    float height;
    /// Kept free for a picture, between the title and the message.
    float pictureHeight = 0;
    float fontSize = 52;
    Vector2 alignment = Anchor::Center;
    Color ribbon = Palette::Info, closeColor = Palette::Info;
};

// The picture is an empty slot for the caller to fill, inside the panel and below the title.
struct Dialog {
    KitDialog& dialog;
    Widget& picture;
};

// Title and message start out empty, and KitDialog receives their labels along with both buttons.
Dialog buildDialog(const DialogLook& look) {
    constexpr float TitleRoom = 120, ButtonRoom = 260;
    SceneObject& root = Canvas::Create(look.name + "Dialog", DialogOrder);
    AddDimmer(root);
    Image& panel = AddPanel(root, "Panel", {{}, {PanelWidth, look.height}});
    Label& title = AddTitle(panel, "", Layout::At(Anchor::Top, {}, TitleSize), look.ribbon);
    Widget& picture =
        AddWidget(panel, "Picture",
                  Layout::At(Anchor::Top, {0, -TitleRoom - look.pictureHeight / 2}, {TextWidth, look.pictureHeight}));
    // For the review dialog this is 690 - 120 - 250 - 260 = 60, centred 260 + 30 = 290 above the
    // panel's bottom.
    const float textHeight = look.height - TitleRoom - look.pictureHeight - ButtonRoom;
    const Layout text = Layout::At(Anchor::Bottom, {0, ButtonRoom + textHeight / 2}, {TextWidth, textHeight});
    Label& message = AddText(panel, "Message", text, "", look.fontSize, look.alignment);

    const auto addAnswer = [&](const char* ending, float x, Color color) {
        // The buttons are 160 high and centred at 150, so they end at 230, inside the 260 kept for
        // them. At -205 and 205, with a width of 380, they are 30 apart.
        const Layout layout = Layout::At(Anchor::Bottom, {x, 150}, DialogButtonSize);
        // The text must not be empty: AddButton makes a label only for text or a caption, and
        // KitDialog is given both labels.
        return AddButton(panel, look.name + ending, layout, {.text = "OK", .color = color});
    };
    const ButtonParts cancel = addAnswer("Close", -205, look.closeColor),
                      confirm = addAnswer("Confirm", 205, Palette::Go);
    return {root.AddComponent<KitDialog>({.title = title,
                                          .message = message,
                                          .confirmButton = confirm.button,
                                          .cancelButton = cancel.button,
                                          .confirmLabel = confirm.label,
                                          .cancelLabel = cancel.label}),
            picture};
}

KitDialog& buildReview() {
    // With the close colour set to Go, both answers look alike; by default the close button has
    // the Info colour.
    const Dialog review = buildDialog(
        {.name = "Review", .height = 690, .pictureHeight = 250, .ribbon = Palette::Danger, .closeColor = Palette::Go});
    // Runs from the outside in, so that the middle star is added last and lies over its
    // neighbours. Place -2 gives size 140 at {-310, -58}, turned 20 degrees counter-clockwise;
    // place 0 gives 200 at {0, -10}, upright. The squared term bends the row into an arch.
    for (const float place : {-2.0f, 2.0f, -1.0f, 1.0f, 0.0f}) {
        const float size = 200 - 30 * Abs(place);
        Image& star = AddIcon(review.picture, {{155 * place, -10 - 12 * place * place}, {size, size}}, Icon::Star);
        star.GetTransform().SetLocalEulerAngles({0, 0, -10 * place});
    }
    return review.dialog;
}

KitDialog& buildConsent() {
    const Dialog consent = buildDialog({.name = "Consent", .height = 860, .pictureHeight = 220});
    AddIcon(consent.picture, {{}, {200, 200}}, Icon::Lock);
    return consent.dialog;
}

KitDialog& buildDebugger() {
    // Without a picture, the message gets 900 - 120 - 260 = 520, and the zero-height slot is
    // ignored.
    return buildDialog({.name = "Debugger", .height = 900, .fontSize = 48, .alignment = Anchor::Left}).dialog;
}

AdBanner& buildBanner() {
    // 20 less than the strip that the screens keep free, so a gap remains above the banner.
    constexpr float Height = BannerHeight - 20;
    SceneObject& root = Canvas::Create("Banner", BannerOrder);
    // The anchors span the parent's bottom edge, so a width of 0 means the full width. The pivot
    // at the bottom makes the strip stand on that edge.
    const Layout strip{{}, {0, Height}, Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom};
    Image& background = AddPicture(root, "Background", strip, nullptr, Palette::Panel);
    addAdMark(background, Layout::At(Anchor::Left, {80, 0}, {100, 64}));
    AddText(background, "Text", {{}, {760, 80}}, "Coconuts: fresh off the palm!", 46);
    AddPicture(background, "Picture", Layout::At(Anchor::Right, {-80, 0}, {90, 90}), EmojiSprite(U'🥥'));
    return root.AddComponent<AdBanner>(background);
}

/// It fills whatever holds it.
Button& buildCrossPromo() {
    // Not a canvas, unlike the other panels, so it needs a Widget of its own and a holder that
    // lies within a canvas.
    SceneObject& root = SceneObject::Create("CrossPromo");
    root.AddComponent<Widget>(Layout::Fill());
    Image& rim = AddTile(root, "Rim", Layout::Fill(), Palette::Panel, 40);
    Image& tile = AddTile(rim, "Tile", Layout::Fill({10, 10}), Palette::Reward, 32);
    // Placed by fractions of the tile, so it scales with the holder: on a tile 180 wide, the
    // picture is 0.7 * 180 = 126 wide.
    Pulse(AddPicture(tile, "Picture", {{}, {}, {0.15f, 0.3f}, {0.85f, 0.95f}}, EmojiSprite(U'🎮')));
    AddOutlinedText(tile, "Caption", {{}, {}, {0.02f, 0.03f}, {0.98f, 0.35f}}, "More", 46);
    return root.AddComponent<Button>();
}

} // namespace

// Each template type names the component that its builder returns; keep the two in step when
// adding a panel.
void RegisterPublisherPanels() {
    Resources::Add<Template<AdCard>>(KitPanelPath::Interstitial, buildInterstitial);
    Resources::Add<Template<AdCard>>(KitPanelPath::Rewarded, buildRewarded);
    Resources::Add<Template<KitDialog>>(KitPanelPath::Review, buildReview);
    Resources::Add<Template<KitDialog>>(KitPanelPath::Consent, buildConsent);
    Resources::Add<Template<KitDialog>>(KitPanelPath::Debugger, buildDebugger);
    Resources::Add<Template<AdBanner>>(KitPanelPath::Banner, buildBanner);
    Resources::Add<Template<Button>>(KitPanelPath::CrossPromo, buildCrossPromo);
}

} // namespace Keldor::Screens
