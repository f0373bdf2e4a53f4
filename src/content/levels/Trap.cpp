/*
 * Builds the trap level's scene from procedural shapes and hands its working parts to one
 * TrapGameController on the root. build() makes the root and camera brain first, then the crafting
 * stage and the trap game; the choice and love scenes come later because they look up the castaway
 * and the animals among the trap game's children. The trap's shapes are modelled in one shared
 * space, so the crafting stage and the playable trap line up without further placing. Meshes and
 * clips held in function-local statics are made on the first build and shared by later ones.
 * RegisterTrap enters build in the level catalog.
 */
#include "content/characters/HumanClips.h"
#include "content/characters/People.h"
#include "content/characters/Stance.h"
#include "content/creatures/Creatures.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Crafting.h"
#include "content/levels/Grill.h"
#include "content/levels/Levels.h"
#include "content/levels/Staging.h"
#include "content/props/Nature.h"
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "day/ManModel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/LevelCatalog.h"
#include "framework/TimelinePlayer.h"
#include "levels/camp/trap/TrapGame.h"
#include "levels/camp/trap/TrapGameController.h"

namespace Keldor::Levels {
namespace {

using namespace Shapes;
using namespace Trap;

// The trap stands on the site's origin, its raised rim towards +x, where the animal comes in. The castaway holds the
// rope on the near side of it, and pulls the prop out clear of the basket's fall; the grill waits off to the right. The
// camera looks in under the raised rim.
constexpr float BasketRadius = 0.48f, BasketHeight = 0.46f, BasketTilt = 40, PropLength = 0.62f;
// These follow from the sizes above and have to change with them. Tilted by 40 degrees, the rim
// reaches 0.48 * cos 40 = 0.37 sideways and 0.48 * sin 40 = 0.31 up and down. The low rim so
// touches the ground at x = -0.53, and the raised one is at x = 0.20, y = 0.62, right on top of a
// prop 0.62 long standing at x = 0.2.
constexpr Vector3 BasketCentre{-0.165f, 0.31f, 0}, PropFoot{0.2f, 0, 0};
/// Where the basket comes to rest when it falls, rolling off its lower rim, and where the animal stands to eat, whole
/// under it.
constexpr Vector3 Meal{-0.05f, 0, 0};
/// The way in under the raised rim, from Meal outwards.
constexpr Vector3 WayIn{0.71f, 0, 0.71f};
/// In front of the eating animal's mouth.
constexpr Vector3 Bait = Meal - WayIn * 0.15f;
constexpr Placement CastawayPose{{-0.62f, 0, -0.7f}, {0, 60, 0}};
// The far end of the rope, in the trap's space. Nothing computes it from the castaway, so it has
// to be moved by hand whenever CastawayPose or the hands in his crouching clip change. It also
// sets the direction in which the prop is pulled.
constexpr Vector3 RopeHands{-0.4f, 0.72f, -0.575f};
constexpr Placement GrillPlace{{3.4f, 0, -0.6f}, {}};

constexpr Shot CraftingShot{{0.1f, 2.0f, -2.9f}, {0, 0.2f, -0.55f}, 54};
constexpr Shot TrapShot{{2.87f, 1.6f, -2.49f}, {-0.4f, 0.3f, -0.2f}, 62};
/// The castaway and his catch together, between the question and the buttons.
constexpr Shot ChoiceShot{{3.52f, 1.46f, -3.12f}, {-0.3f, 0.52f, -0.45f}, 50};

constexpr TrapGame::Settings Trapping{
    .pullDistance = 0.8f, .pullDuration = 0.25f, .minWaypointToPull = 0.5f, .resultDelay = 1.6f};

// The basket upside down about its own origin, with the open rim at y = 0. The profile climbs the
// outside to the crown, steps 3 cm down and returns along the inside, which gives the shell its
// thickness and leaves it open underneath.
Shape basketShape() {
    const Shape shell = Lathe({{BasketRadius, 0},
                               {BasketRadius * 0.92f, BasketHeight * 0.55f},
                               {BasketRadius * 0.55f, BasketHeight * 0.92f},
                               {0.0f, BasketHeight},
                               {0.0f, BasketHeight - 0.03f},
                               {BasketRadius * 0.52f, BasketHeight * 0.89f},
                               {BasketRadius * 0.88f, BasketHeight * 0.52f},
                               {BasketRadius - 0.03f, 0}},
                              16);
    return shell
        .PaintFaces([](Vector3 p, Vector3) {
            // Horizontal bands 1/22 m, about 4.5 cm, high. At y = 0.02 the product is 22.4, cut to
            // the even 22 and painted Straw; at y = 0.05 it is 23.1, cut to 23 and painted
            // DarkStraw. The added 1 keeps the product positive, since a cast cuts towards zero
            // and would make the band around zero twice as high.
            const bool isWeft = static_cast<int>((p.y + 1) * 22) % 2 == 0;
            return isWeft ? Palette::Straw : Palette::DarkStraw;
        })
        .Faceted(0.06f);
}

/// Where the basket leans on its prop, in the trap's space.
Placement basketPose() {
    return {BasketCentre, {0, 0, BasketTilt}};
}

// Already standing at its foot in the trap's space, as the crafting stage needs it. addTrap takes
// PropFoot off again, so that there the foot is the origin of the object that gets pulled.
Shape propShape() {
    return Props::Stick(PropLength, 0.022f, 3).Move(PropFoot);
}

Shape ropeShape() {
    // Tied 5 cm above the prop's foot, so that a pull drags the foot away. The middle point hangs
    // 12 cm under the straight line between knot and hands: halfway is y = 0.385, and the rope
    // passes at 0.265.
    const Vector3 knot = PropFoot + Vector3{0, 0.05f, 0};
    return Tube({{knot, 0.012f}, {Lerp(knot, RopeHands, 0.5f) + Vector3{0, -0.12f, 0}, 0.012f}, {RopeHands, 0.012f}},
                {.sides = 5, .steps = 4})
        .Paint(Palette::Rope);
}

Shape baitShape() {
    Shape berries;
    // Five berries at steps of 72 degrees on a circle of 4 cm, those with an odd index raised by 2
    // cm to make a heap instead of a flat ring.
    for (int i = 0; i < 5; ++i)
        berries += Sphere(0.035f, 8).Move({0.04f * Sin(i * 72.0f), 0.035f + 0.02f * (i % 2), 0.04f * Cos(i * 72.0f)});
    const Shape leaf = Leaf({.length = 0.2f, .width = 0.1f, .droop = 20, .steps = 3}).Rotate({-80, 30, 0});
    return (berries.Paint(Palette::Berry) + leaf.Paint(Palette::Leaf)).Move(Bait);
}

MeshPtr meshOf(const Shape& shape, const char* name) {
    return shape.ToMesh(name);
}

// The basket in its own space, without the tilt. Model and collider share this one mesh, so what
// falls is what is seen; the tilt comes from the object's placement.
const MeshPtr& basketMesh() {
    static const MeshPtr mesh = meshOf(basketShape(), "TrapBasket");
    return mesh;
}

Crafting::CraftingGame& addCrafting(SceneObject& root) {
    // Here the tilt is baked into the mesh, so that the part fits the trap with no rotation of its
    // own. That is why the Basket entry below is given -BasketTilt: 40 - 40 = 0 lays it level
    // among the loose parts.
    static const MeshPtr basket = meshOf(basketShape().Place(basketPose()), "TrapBasketInPlace");
    static const MeshPtr prop = meshOf(propShape(), "TrapProp");
    static const MeshPtr rope = meshOf(ropeShape(), "TrapRope");
    static const MeshPtr bait = meshOf(baitShape(), "TrapBait");
    return AddCrafting(root, CraftingShot,
                       {{"Bait", bait, {-0.55f, 0, -1.05f}, {0, 20, 0}, 1},
                        {"Prop", prop, {0.55f, 0, -1.1f}, {0, 0, 90}, 0.9f},
                        {"Basket", basket, {-0.2f, 0, -1.5f}, {0, 10, -BasketTilt}, 0.55f},
                        {"Rope", rope, {0.45f, 0, -1.6f}, {0, 30, 0}, 0.45f}});
}

// What addTrapGame has to pass on from the trap. These are plain references to things that live in
// the scene, so they are good only as long as the group is.
struct TrapParts {
    SceneObject& group;
    RigidBody& basket;
    Rope& rope;
};

TrapParts addTrap(SceneObject& parent) {
    static const MeshPtr prop = meshOf(propShape().Move(-PropFoot), "TrapPropAlone");
    static const MeshPtr rope = meshOf(ropeShape().Move(-PropFoot), "TrapRopeAlone");
    SceneObject& group = parent.AddChild("TrapGroup");
    SceneObject& basket = AddModel(group, "Basket", basketMesh(), basketPose()).GetObject();
    // The convex hull closes over the hollow underneath, so to the physics the basket is a solid
    // lump.
    basket.AddComponent<Collider>({.shape = ColliderShape::Convex{basketMesh()}, .friction = 1, .bounce = 0.1f});
    // Kinematic and without gravity, the body stays in its leaning pose although nothing physical
    // holds it there. The prop's body below starts the same way.
    RigidBody& basketBody = basket.AddComponent<RigidBody>({.isKinematic = true, .usesGravity = false, .mass = 2});

    // The prop is pulled back along its forward, towards the castaway's hands.
    SceneObject& stick = group.AddChild("Prop", {PropFoot});
    // Flattened, the line from the hands to the prop is (0.6, 0, 0.575), a turn of about 46
    // degrees. Without Flat it would slope down by 0.72, and the prop would tip over and be
    // dragged up into the air.
    const Quaternion towardsTrap = Quaternion::LookRotation((PropFoot - RopeHands).Flat());
    stick.GetTransform().SetLocalRotation(towardsTrap);
    // Undoes the parent's turn, because the prop and rope meshes are modelled in the trap's
    // directions. Without it the rope would swing round the prop and miss the castaway's hands.
    SceneObject& stickModel = stick.AddChild("Model", {.rotation = (towardsTrap.Inverse()).EulerAngles()});
    AddModel(stickModel, prop);
    AddModel(stickModel, "Rope", rope);
    RigidBody& stickBody = stick.AddComponent<RigidBody>({.isKinematic = true, .usesGravity = false});
    // addTrapGame finds this object by its name and gives it to the animals as their food, so the
    // name must match the one used there.
    AddModel(group, "Bait", meshOf(baitShape(), "TrapBaitAlone"));
    return {group, basketBody, stick.AddComponent<Rope>({stickBody})};
}

Player& addCastaway(SceneObject& parent) {
    // Both hands share this hold, in both crouching poses and in the first pose of the yank, so
    // the grip does not jump when one clip takes over from the other.
    const Human::Hand holding{{0.1f, 0.95f, 0.3f}, 1, {0, 0, 0}, Human::Hand::On::Chest, {0, -1, 0}};
    // A slow breath: halfway through the 2.2 seconds he sinks another 2 cm and bends 2 degrees
    // further, then comes back to the first pose.
    static const ClipPtr crouch = Human::Loop(2.2f, {{0, Human::Even({.shift = {0, -0.25f, 0},
                                                                      .trunk = {18, 0, 0},
                                                                      .right = holding,
                                                                      .left = holding,
                                                                      .face = Human::Faces::Keen})},
                                                     {1.1f, Human::Even({.shift = {0, -0.27f, 0},
                                                                         .trunk = {20, 0, 0},
                                                                         .right = holding,
                                                                         .left = holding,
                                                                         .face = Human::Faces::Keen})}});
    // Starts from the crouch and throws the trunk from 18 to -14 degrees within 0.18 s, which is
    // inside the pullDuration of 0.25 s. The fade into it is kept at 0.05 s, as a longer one would
    // swallow much of so short a move.
    static const ClipPtr yank = Human::Once(
        {{0, Human::Even({.shift = {0, -0.25f, 0}, .trunk = {18, 0, 0}, .right = holding, .left = holding})},
         {0.18f,
          Human::Even({.shift = {0, -0.1f, -0.1f},
                       .trunk = {-14, 0, 0},
                       .right = {{0.16f, 1.05f, 0.05f}, 1, {}, Human::Hand::On::Chest, {0, -1, 0}},
                       .left = {{0.16f, 1.05f, 0.05f}, 1, {}, Human::Hand::On::Chest, {0, -1, 0}},
                       .face = Human::Faces::Fierce}),
          Ease::OutQuad}});
    ManModel& castaway = AddCastaway(parent, CastawayPose);
    return castaway.GetObject().AddComponent<Player>(
        {.animationMixer = castaway.GetAnimationMixer(), .idle = crouch, .pull = {.clip = yank, .fade = 0.05f}});
}

// One row for each animal that can come. The type is what the game calls it, while the kind picks
// the model and its clips; the two need not share a name, as with the Chicken, which is drawn as a
// Cock.
struct AnimalLook {
    Animal::Type type;
    Creatures::Kind kind;
    /// A crab walks along its own x.
    float yaw;
    float scale;
    // Counted in waypoints. In addWay the point with index 3 is Meal, which is where each of the
    // ranges below ends.
    RangeFloat catchable;
};

constexpr AnimalLook AnimalLooks[] = {
    {Animal::Type::Rabbit, Creatures::Kind::Rabbit, 0, 0.7f, {2.75f, 3}},
    {Animal::Type::Chicken, Creatures::Kind::Cock, 0, 0.6f, {2.75f, 3}},
    {Animal::Type::Crab, Creatures::Kind::Crab, 90, 0.7f, {2.8f, 3}},
};

/// From the back of the clearing, in three stretches to the bait, the last in under the raised rim; and off to the
/// right when it flees.
std::vector<Animal::Waypoint> addWay(SceneObject& parent) {
    // Meal + WayIn * 0.6 comes to (0.376, 0, 0.426), just outside the raised rim, so the stretch
    // after it leads in under the basket along WayIn.
    const Vector3 points[] = {{-1.52f, 0, 1.66f}, {-0.32f, 0, 1.16f}, Meal + WayIn * 0.6f, Meal, {3.0f, 0, 2.2f}};
    // One speed and one rest for each stretch between two points, so five points need four of
    // each; a new point needs a new entry in both. The longest rest, 2.6, belongs to the stretch
    // that ends at Meal.
    const float speeds[] = {0.9f, 0.75f, 0.5f, 3.2f}, rests[] = {0.7f, 0.6f, 2.6f, 0};
    std::vector<Ref<Transform>> marks;
    // The marks hang under the group and not under the animal, so they stay put while it walks.
    // Each animal gets five of its own.
    for (const Vector3& point : points)
        marks.push_back(parent.AddChild("Waypoint", {point}).GetTransform());
    std::vector<Animal::Waypoint> way;
    for (int i = 0; i + 1 < std::ssize(marks); ++i)
        way.push_back({marks[i], marks[i + 1], speeds[i], rests[i]});
    return way;
}

Ref<Animal> addAnimal(SceneObject& parent, const AnimalLook& look, Transform& bait) {
    SceneObject& body = parent.AddChild(std::string(EnumName(look.type)));
    // Yaw and scale go to the creature inside the body. The body, whose transform the Animal is
    // given, keeps an unturned forward, so a crab can walk sideways without special handling.
    // addLove counts on this model being the body's first child.
    Animator& animator = Creatures::Add(body, look.kind, {{}, {0, look.yaw, 0}, Vector3::All(look.scale)});
    auto& mixer = animator.GetObject().AddComponent<AnimationMixer>({animator});
    const auto clip = [&](const char* state, float fade) -> ClipTransition {
        return {.clip = Creatures::ClipOf(look.kind, state), .fade = fade};
    };
    return body.AddComponent<Animal>({
        .type = look.type,
        .transform = body.GetTransform(),
        .animationMixer = mixer,
        .idle = clip("Idle", 0.2f),
        .move = clip("Walk", 0.15f),
        .eat = clip("Eat", 0.2f),
        .run = clip("Run", 0.1f),
        .food = bait,
        .catchableWaypointRange = look.catchable,
        .waypoints = addWay(parent),
    });
}

AnimalController& addAnimals(SceneObject& phase, Transform& bait) {
    SceneObject& group = phase.AddChild("Animals");
    std::vector<Ref<Animal>> animals;
    for (const AnimalLook& look : AnimalLooks)
        animals.push_back(addAnimal(group, look, bait));
    return group.AddComponent<AnimalController>({.animals = animals, .startIdleDuration = 1});
}

TrapGame& addTrapGame(SceneObject& root, CameraBrain& brain) {
    SceneObject& phase = root.AddChild("TrapGame");
    // The trap has to come before the animals, because they need the transform of its bait.
    const TrapParts trap = addTrap(phase);
    SceneObject& overlay = AddOverlayOf(brain.OutputCamera(), phase);
    return phase.AddComponent<TrapGame>({
        .camera = AddVirtualCamera(phase, "TrapCamera", TrapShot),
        .tutorial = Screens::AddTutorial(overlay, {.text = "Tap when it reaches the bait!", .from = {540, 560}}),
        .player = addCastaway(phase),
        .animal = addAnimals(phase, *trap.group.GetTransform().Find("Bait")),
        .trapGroup = trap.group,
        .basketRigidbody = trap.basket,
        .rope = trap.rope,
        .settings = Trapping,
    });
}

/// With the trap put away, the castaway lets go of the rope and stands to look at his catch.
class LetGoOfRope : public Component {
public:
    struct Definition {
        Ref<AnimationMixer> animationMixer;
        ClipTransition stand;
    };

    explicit LetGoOfRope(Definition definition) : _definition(std::move(definition)) {}

    // Sits on the choice screen's own object, so showing that screen is what starts the pose and
    // nobody has to call it.
    void OnEnable() override { _definition.animationMixer->Play(_definition.stand); }

private:
    Definition _definition;
};

DeterminationCutScene& addChoice(SceneObject& root, TrapGame& trapGame) {
    SceneObject& scene = root.AddChild("DeterminationCutScene");
    SceneObject& ui = Canvas::Create(scene, "ChoiceScreen", Screens::Order::Level);
    static const ClipPtr wondering = Human::Loop(
        2.4f, {{0, Human::Even({.head = {8, -10, 0}, .face = Human::Faces::Keen})},
               {1.2f, Human::Even({.shift = {0, 0.01f, 0}, .head = {10, -14, 0}, .face = Human::Faces::Keen})}});
    // Takes the mixer that also drives the castaway's Player, so the standing pose replaces the
    // crouch by a fade of 0.3 s. The lookup is not checked: addTrapGame must have put the castaway
    // in place before.
    ui.AddComponent<LetGoOfRope>(
        {.animationMixer = trapGame.GetObject().GetComponentInChildren<ManModel>()->GetAnimationMixer(),
         .stand = {.clip = wondering, .fade = 0.3f}});
    Screens::AddOutlinedText(ui, "Question", Layout::At(Anchor::Top, {0, -290}, {960, 150}), "Keep it as a pet?", 84);
    const Screens::RewardButtonParts keep = Screens::AddRewardButton(
        ui, "Keep", Layout::At(Anchor::Bottom, {0, 560}, Screens::ButtonSize), "Keep it", Screens::Icon::Heart);
    const Screens::ButtonParts grill =
        Screens::AddButton(ui, "NoThanks", Layout::At(Anchor::Bottom, {0, 340}, {440, 140}),
                           {.text = "No, grill it", .color = Palette::Orange});
    return scene.AddComponent<DeterminationCutScene>({
        .camera = AddVirtualCamera(scene, "ChoiceCamera", ChoiceShot),
        .ui = ui,
        .rewardButton = keep.button.GetObject().AddComponent<KeepRewardButton>({keep.reward}),
        .noThanksButton = grill.button,
    });
}

LoveCutScene& addLove(SceneObject& root, TrapGame& trapGame) {
    constexpr float Seconds = 3.2f;
    SceneObject& scene = root.AddChild("LoveCutScene");
    SceneObject& hearts = Canvas::Create(scene, "Hearts", Screens::Order::Level);
    // Hidden until the timeline shows it at 0.2 s; otherwise the heart would be on screen from the
    // moment the scene is built.
    hearts.SetActive(false);
    // Between the castaway and the animal, over neither.
    Image& heart = Screens::AddPicture(hearts, "Heart", Layout::At(Anchor::Center, {150, 200}, {260, 260}),
                                       Screens::EmojiSprite(U'❤'));
    Screens::PopIn(heart);
    Screens::Pulse(heart, 0.08f);
    Screens::AddOutlinedText(hearts, "Welcome", Layout::At(Anchor::Top, {0, -290}, {960, 150}), "A new friend!", 84);

    Timeline love;
    love.Show(hearts, 0.2f, Seconds);
    // Each animal hops for joy; only the one that was caught is seen.
    for (Animal* animal : trapGame.GetObject().GetComponentsInChildren<Animal>()) {
        // Moves the model inside the body and leaves the body alone, so the two hops of 18 cm,
        // from 0.3 to 0.7 s and from 0.7 to 1.1 s, happen wherever the animal stands.
        SceneObject& model = animal->GetTransform().Children().front()->GetObject();
        love.Move(model, {{0.3f, {}},
                          {0.5f, {0, 0.18f, 0}, Ease::OutQuad},
                          {0.7f, {}, Ease::InQuad},
                          {0.9f, {0, 0.18f, 0}, Ease::OutQuad},
                          {1.1f, {}, Ease::InQuad}});
    }
    // The castaway lets go of the rope and stands up, glad of his new friend.
    static const ClipPtr glad = Human::Loop(
        1.2f, {{0, Human::Even({.head = {-6, 0, 0}, .face = Human::Faces::Glad})},
               {0.6f, Human::Even({.shift = {0, 0.03f, 0}, .head = {-10, 0, 0}, .face = Human::Faces::Glad})}});
    love.Play(trapGame.GetObject().GetComponentInChildren<ManModel>()->GetAnimator(), 0.2f, glad, 0.4f);
    // The last hop ends at 1.1 s; this keeps the scene running for the full 3.2 s.
    love.LastUntil(Seconds);
    ParticleSystem& sparkle = Effects::AddTwinkles(
        scene, {.position = Bait + Vector3{0, 0.3f, 0}, .scale = 0.6f, .color = Palette::Pink, .playsOnEnable = true});
    // Because it plays on enable, the twinkles have to be switched off here; the timeline then
    // starts them by showing the object.
    sparkle.GetObject().SetActive(false);
    love.Show(sparkle.GetObject(), 0.2f, Seconds);
    return scene.AddComponent<LoveCutScene>({TimelinePlayer::AddTo(scene, {.timeline = love})});
}

Trap::GrillGame& addGrill(SceneObject& root, CameraBrain& brain) {
    SceneObject& place = root.AddChild("Grill", GrillPlace);
    Grill::GrillGameController& grill = AddGrillGame(place, brain, false);
    // Joins the grill game, which has its own controller, to this level's kind of phase. Its
    // camera is looked up under the grill's place, so AddGrillGame has to run first.
    return root.AddChild("GrillBridge")
        .AddComponent<Trap::GrillGame>(
            {.gameController = grill, .camera = place.GetComponentInChildren<Grill::SkewerGame>()->GetCamera()});
}

Fader& addFader(SceneObject& root) {
    // Over the day's badge too, which would float alone on the black; under the screens.
    SceneObject& canvas = Canvas::Create(root, "Fader", Screens::Order::Hud + 1);
    Image& black = AddWidget<Image>(canvas, "Black", Layout::Fill(), {.color = Color::Black});
    // Starts fully clear, since the picture fills the whole screen and would hide the level.
    black.SetAlpha(0);
    return canvas.AddComponent<Fader>({black});
}

LevelControllerBase& build() {
    SceneObject& root = SceneObject::Create("Trap", Sites::Trap.Pose());
    CameraBrain& brain = AddBrain(root, 1.2f);
    Crafting::CraftingGame& crafting = addCrafting(root);
    TrapGame& trapGame = addTrapGame(root, brain);
    SceneObject& craftingOverlay = AddOverlayOf(brain.OutputCamera(), crafting.GetObject());
    // The entries of a braced list are evaluated from top to bottom, so the fader, the tutorial,
    // the two cut scenes and the grill are added to the root in this order.
    return root.AddComponent<TrapGameController>({
        .brain = brain,
        .fader = addFader(root),
        .craftingGame = crafting,
        .craftingTutorial = AddCraftingTutorial(craftingOverlay, crafting, "Drag the parts to build a trap!"),
        .trapGame = trapGame,
        .determinationCutScene = addChoice(root, trapGame),
        .loveCutScene = addLove(root, trapGame),
        .grillGame = addGrill(root, brain),
    });
}

} // namespace

void RegisterTrap() {
    // Passes the function itself, so registering builds nothing.
    LevelCatalog::Add<TrapData>("TrapData", build);
}

} // namespace Keldor::Levels
