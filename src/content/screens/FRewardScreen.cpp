/*
 * Builds the free gift screen, where a 3D model of the reward appears as a picture between 2D
 * widgets. A table of offers gives each reward its texts and a function that makes its model, and
 * each offer becomes an inactive object that fills itself when first shown. A camera limited to
 * the preview layer paints the active model into a texture, and the stage shows that texture as a
 * sprite. The finished parts go to Day::UIFReward.
 */
#include "content/creatures/Creatures.h"
#include "content/props/Prizes.h"
#include "content/screens/SharedScreens.h"
#include "engine/camera/Camera.h"

namespace Keldor::Screens {
namespace {

using Creatures::Kind;
using FReward::FRewardType;

// Serves both as the side of the camera's texture and as the side of the stage, so the picture is
// shown unstretched.
constexpr int PicturePixels = 860;
/// Against the spin, so that a model shows its best side for the first few seconds.
constexpr float FrontYaw = 85;

/// Fills its object when that is first shown: a run sees few of the rewards.
class LateModel : public Component {
public:
    explicit LateModel(void (*fill)(SceneObject&)) : _fill(fill) {}

    void OnCreate() override {
        BuildTogether([this] {
            // One mesh serves all the stands; it is made when the first model is filled.
            static const MeshPtr stand = Props::PrizeStand().ToMesh();
            AddModel(GetObject(), "Stand", stand);
            _fill(GetObject());
            // Comes last so that it reaches the children added above. The camera draws nothing but
            // this layer, so a part added later would be missing from the picture.
            GetObject().SetLayerWithChildren(Layer::Preview);
        });
    }

private:
    void (*_fill)(SceneObject&);
};

// Each model function gives an instance of its own, and with it a static mesh of its own. The
// instance also fits the plain function pointer in Offer.
template <Shape (*Model)()>
void addProp(SceneObject& parent) {
    static const MeshPtr mesh = Model().ToMesh();
    AddModel(parent, "Prop", mesh, {.rotation = {0, FrontYaw, 0}});
}

void addFish(SceneObject& parent) {
    addProp<Props::PrizePond>(parent);
    // The yaw comes to 85 + 255 = 340, which is 20 degrees short of a full turn.
    Creatures::Add(parent, Kind::Trout, {{0, 0.58f, 0}, {-28, FrontYaw + 255, 0}, Vector3::All(2.2f)}).Play("Swim");
}

void addRabbit(SceneObject& parent) {
    Creatures::Add(parent, Kind::Rabbit, {{}, {0, FrontYaw + 180, 0}, Vector3::All(1.8f)});
}

void addBird(SceneObject& parent) {
    Creatures::Add(parent, Kind::BlueBird, {{}, {0, FrontYaw + 180, 0}, Vector3::All(0.88f)});
}

struct Offer {
    // Also passed on in the settings, so that UIFReward can tell the offers apart.
    FRewardType type;
    const char *text, *logText;
    // A plain pointer keeps the table constexpr; a lambda with captures would not fit.
    void (*fill)(SceneObject&);
};

constexpr Offer Offers[] = {
    {FRewardType::Fish, "A leaping trout!", "freward_fish", addFish},
    {FRewardType::House, "A cosy little hut!", "freward_house", addProp<Props::PrizeHut>},
    {FRewardType::Sword, "A pirate's cutlass!", "freward_sword", addProp<Props::PrizeSword>},
    {FRewardType::Seed, "A sack of seeds!", "freward_seed", addProp<Props::PrizeSeeds>},
    {FRewardType::Banana, "A bunch of bananas!", "freward_banana", addProp<Props::PrizeBananas>},
    {FRewardType::Rabbit, "A fluffy rabbit!", "freward_rabbit", addRabbit},
    {FRewardType::Bird, "A big blue bird!", "freward_bird", addBird},
};

/// A camera that sees only the models; the result is its picture.
SpritePtr addModelCamera(SceneObject& root) {
    const auto picture = PaintedTexture(PicturePixels, PicturePixels);
    // At 3.2 units the 28 degree view spans about 1.6 units, the same both ways because the
    // texture is square.
    root.AddChild("ModelCamera", {{0, 1.35f, -3.2f}, {16, 0, 0}})
        .AddComponent<Camera>({.fieldOfView = 28, .farClip = 10, .layers = Layer::Preview, .target = picture});
    return std::make_shared<Sprite>(Sprite{.texture = picture, .size = {PicturePixels, PicturePixels}});
}

} // namespace

Day::UIFReward& BuildFReward() {
    SceneObject& root = SceneObject::Create("UIFReward");
    SceneObject& container = root.AddChild("Models");
    std::vector<Day::UIFReward::Setting> settings;
    for (const Offer& offer : Offers) {
        SceneObject& model = container.AddChild(offer.logText);
        // Switched off before LateModel is added; otherwise each model would be built along with
        // the screen.
        model.SetActive(false);
        model.AddComponent<LateModel>(offer.fill);
        settings.push_back({offer.type, offer.text, offer.logText, model});
    }

    SceneObject& screen = Canvas::Create(root, "Screen", Order::Screen);
    AddDimmer(screen, 0.82f, Palette::EveningZenith.Shaded(0.62f));
    Widget& stage = AddWidget(screen, "Stage", {{0, 160}, {PicturePixels, PicturePixels}});
    PopIn(stage, 0.1f);
    AddRays(stage, {{}, {1500, 1500}});
    AddPicture(stage, "Glow", {{}, {1050, 1050}}, GlowSprite(), Palette::FlameCore.WithAlpha(0.7f));
    AddPicture(stage, "Model", Layout::Fill(), addModelCamera(root));
    Label& title = AddTitle(screen, "Free gift!", {{0, 680}, {860, 210}}, Palette::Purple);
    // AddTitle returns the label, whose parent is the ribbon. Popping the ribbon brings the text
    // in with it.
    PopIn(*title.GetObject().Parent()->GetComponent<Widget>());
    Label& text = AddOutlinedText(screen, "Text", {{0, -335}, {980, 120}}, "", 80);

    const RewardButtonParts get = AddRewardButton(screen, "GetGift", {{0, -515}, {580, 190}}, "Get it!");
    // Pulse writes the scale on each update and would override a PopIn on the same widget.
    Pulse(get.face, 0.04f);
    const ButtonParts close =
        AddButton(screen, "NoThanks", {{0, -715}, {420, 136}}, {.text = "No thanks", .color = Palette::Rock});
    PopIn(close.background);

    // Hidden before the component is added. Switching the screen on later starts the entrances
    // from the beginning.
    root.SetActive(false);
    return root.AddComponent<Day::UIFReward>({.rewardButton = get.reward,
                                              .closeButton = close.button,
                                              .text = text,
                                              .modelContainer = container.GetTransform(),
                                              .settings = std::move(settings)});
}

} // namespace Keldor::Screens
