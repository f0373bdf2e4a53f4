/*
 * Builds the beach scene where a message is traced in stones, and registers its builder. The root
 * is posed at the site, and below it come the flotsam, a hidden stone to serve as template, a
 * hidden castaway with a passing aeroplane, and the screen with its frame, buttons and hint. The
 * level's data only decides which final view is prepared. All parts end up in SosGameController,
 * which gets references to them and runs the level from there.
 */
#include "content/levels/Levels.h"

#include "content/characters/People.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/props/Nature.h"
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "engine/animation/Timeline.h"
#include "engine/physics/Collider.h"
#include "framework/LevelCatalog.h"
#include "levels/camp/sos/SosGameController.h"

namespace Keldor::Levels {
namespace {

using namespace Screens;
using namespace Shapes;
using namespace Sos;

constexpr Shot WritingShot{{0, 6.6f, -1.9f}, {0, 0, 3.6f}, 56};
/// The message as a pilot would see it, and with the castaway before it and the sky above.
constexpr Shot AerialShot{{0, 9.5f, -5.5f}, {0, 0, 5.2f}};
constexpr Shot CheeringShot{{0.3f, 3.7f, -5.9f}, {0, 0.9f, 3.4f}};
/// In screen pixels.
constexpr Vector2 AreaCenter{540, 880}, AreaSize{980, 680};

/// Few faces, since there may be thousands.
MeshRenderer& addStoneTemplate(SceneObject& root) {
    static const MeshPtr mesh = Geosphere(1, 0)
                                    .Scale({1.15f, 0.85f, 1})
                                    .Roughen(0.12f, 0.8f)
                                    .Gradient(Palette::DarkRock, Palette::Rock)
                                    .Faceted(0.08f)
                                    .ToMesh("SosStone");
    MeshRenderer& stone = AddModel(root, "Stone", mesh, {.scale = Vector3::All(0.14f)});
    // Hidden, as the template itself would otherwise lie at the middle of the beach.
    stone.GetObject().SetActive(false);
    return stone;
}

/// Something washed up, which stones cannot be laid on.
void addObstacle(SceneObject& root, const MeshPtr& mesh, Placement placement) {
    // The caller's height is replaced by the ground's. The place is taken into the world to ask
    // for the height there, then the site's own height is taken off, since the root already stands
    // on it: ground at 2.3 on a site at 2 gives 0.3. This has to come before the model is placed.
    placement.position.y = GroundHeight(Sites::Sos.At(placement.position)) - Sites::Sos.position.y;
    SceneObject& obstacle = AddModel(root, "Flotsam", mesh, placement).GetObject();
    obstacle.SetTag("Obstacle");
    // This layer is in the mask that build() gives the controller along with the terrain, so
    // flotsam is found by the same queries as the sand.
    obstacle.SetLayer(Layer::Obstacle);
    obstacle.AddComponent<Collider>({.shape = ColliderShape::Box::Around(mesh->bounds)});
}

void addBeach(SceneObject& root) {
    static const MeshPtr starfish = Props::Starfish().Scale(1.7f).ToMesh(),
                         shell = Props::Seashell().Scale(1.7f).ToMesh();
    // The stick is laid along x and moved by 0.75, half its length, so that its origin is in the
    // middle and a placement turns it about its centre.
    static const MeshPtr driftwood = Props::Stick(1.5f, 0.08f)
                                         .Rotate({0, 0, 90})
                                         .Move({0.75f, 0.06f, 0})
                                         .Paint(Palette::Driftwood)
                                         .Faceted()
                                         .ToMesh();
    addObstacle(root, driftwood, {{-2.1f, 0, 6.1f}, {0, -20, 0}});
    addObstacle(root, starfish, {{2.2f, 0, 5.6f}, {0, 20, 0}});
    // Between the writing area and the buttons, clear of both.
    addObstacle(root, starfish, {{-1.75f, 0, 1.1f}, {0, 50, 0}, Vector3::All(0.8f)});
    addObstacle(root, shell, {{1.85f, 0, 1.1f}, {0, 150, 0}});
    addObstacle(root, shell, {{0.7f, 0, 6.6f}, {0, 200, 0}});
}

/// Flying along +z.
MeshPtr aeroplaneMesh() {
    static const MeshPtr mesh = [] {
        const Shape hull = Tube({{{0, 0, 1}, 0.3f}, {{0, 0, 0.2f}, 0.36f}, {{0, 0.14f, -1.4f}, 0.1f}});
        const Shape wings = RoundedBox({3.6f, 0.1f, 0.7f}, 0.05f).Move({0, 0.38f, 0.35f}) +
                            RoundedBox({1.3f, 0.07f, 0.4f}, 0.03f).Move({0, 0.18f, -1.25f});
        const Shape fin = Ellipsoid({0.05f, 0.42f, 0.26f}).Rotate({-20, 0, 0}).Move({0, 0.42f, -1.33f});
        // One float and its strut are modelled, at x = 0.5; Paired() supplies those of the other
        // side.
        const Shape pontoon = Capsule({0.5f, -0.62f, -0.4f}, {0.5f, -0.62f, 0.9f}, 0.13f).Paint(Palette::Yellow) +
                              Rod({0.5f, -0.6f, 0.3f}, {0.15f, -0.2f, 0.3f}, 0.04f, 0.04f).Paint(Palette::Iron);
        return ((hull + fin).Paint(Palette::Red) + wings.Paint(Palette::Cream) + pontoon.Paired() +
                Ellipsoid({0.35f, 0.18f, 0.34f}).Move({0, 0.18f, 0.62f}).Paint(Palette::Glass) +
                Ellipsoid({0.55f, 0.55f, 0.02f}).Move({0, 0, 1.3f}).Paint(Palette::Steel))
            .ToMesh("Aeroplane");
    }();
    return mesh;
}

/// The aeroplane that he cheers at passes when he is shown.
ManModel& addCastaway(SceneObject& root) {
    constexpr Placement Stand{{-0.55f, 0, -0.9f}, {0, 165, 0}};
    ManModel& castaway = AddCastaway(root, Stand);
    castaway.GetObject().SetActive(false);
    castaway.GetAnimator().Extend({.transitions = {{AnyState, "Cheer", {When::Trigger("Success")}}}});

    SceneObject& sky = castaway.GetObject().AddChild("Sky");
    // The sky hangs from the castaway so that it appears along with him, but is set back to the
    // site's pose. Otherwise his place and his turn of 165 degrees would shift and swing the whole
    // flight.
    sky.GetTransform().SetPose(Sites::Sos.position, root.GetTransform().Rotation());
    SceneObject& aeroplane = AddModel(sky, "Aeroplane", aeroplaneMesh()).GetObject();
    Timeline flight;
    // The heading has to match the course: from (13, 22) to (-30, 7) the way is -43 in x and -15
    // in z, a bearing of about 250 degrees, which is the yaw in the turns below. Whoever moves
    // either end must change the yaw too. The third angle only rocks the wings in the first
    // seconds.
    flight.Move(aeroplane, {{0, {13, 5.2f, 22}}, {10, {-30, 8, 7}, Ease::Linear}})
        .Turn(aeroplane, {{0, {0, 250, 0}}, {1.6f, {0, 250, 14}}, {2.4f, {0, 250, -16}}, {3.2f, {0, 250, 10}}})
        .Show(aeroplane, 0, 10);
    sky.AddComponent<TimelineDirector>({.timeline = flight, .playsOnCreate = true});
    return castaway;
}

/// A dotted frame with the letters to trace.
Widget& addWritingArea(SceneObject& overlay) {
    // Counts of dashes, not sizes: 980 / 14 = 70 and 680 / 10 = 68 pixels from one to the next, so
    // the spacing looks alike on all sides.
    constexpr Vector2 Dashes{14, 10};
    Widget& area = AddWidget(overlay, "WritingArea", Layout::At(Anchor::BottomLeft, AreaCenter, AreaSize));
    const auto addDash = [&](Vector2 anchor, Vector2 size) {
        AddTile(area, "Dash", Layout::At(anchor, {}, size), Palette::White, 6);
    };
    for (const float side : {0.0f, 1.0f}) {
        // The half centres each dash in its share of the edge, so the first lies at 0.5 / 14 of
        // the width and the corners stay open.
        for (int i = 0; i < Dashes.x; ++i)
            addDash({(i + 0.5f) / Dashes.x, side}, {42, 12});
        for (int i = 0; i < Dashes.y; ++i)
            addDash({side, (i + 0.5f) / Dashes.y}, {12, 42});
    }
    return area;
}

/// The hint traces the message's first letter, an S, in the left third of the writing area.
std::vector<Vector2> firstLetter() {
    // The left third's centre is at 540 - 980 / 3, about 213, so a letter 260 wide spans 83 to 343
    // and stays inside the third, which runs from 50 to 377. Being derived from the area, the hint
    // moves with the frame.
    constexpr Vector2 Middle{AreaCenter.x - AreaSize.x / 3, AreaCenter.y}, Size{260, 480};
    // Fractions of the letter's box with y upwards, in the order of writing. The first, {0.85,
    // 0.9}, becomes about (304, 1072) on the screen.
    constexpr Vector2 Stroke[] = {{0.85f, 0.9f},  {0.5f, 1},      {0.15f, 0.88f}, {0.05f, 0.68f}, {0.25f, 0.54f},
                                  {0.75f, 0.44f}, {0.95f, 0.28f}, {0.85f, 0.08f}, {0.5f, 0},      {0.1f, 0.12f}};
    std::vector<Vector2> way;
    for (const Vector2 point : Stroke)
        way.push_back(Middle + Scale(Size, point - Vector2{0.5f, 0.5f}));
    return way;
}

Button& addNextButton(SceneObject& overlay) {
    Button& next = AddButton(overlay, "SosNext", Layout::At(Anchor::Bottom, {150, 300}, ButtonSize),
                             {.text = "Next", .icon = Icon::Check})
                       .button;
    PopIn(next.GetWidget());
    next.GetObject().SetActive(false);
    return next;
}

LevelControllerBase& build(const SosData& data) {
    SceneObject& root = SceneObject::Create("Sos", Sites::Sos.Pose());
    addBeach(root);

    const Shot& lastShot = data.isWithFinishAnimation ? CheeringShot : AerialShot;
    // Only a pose and no camera, despite its name: the controller gets it as the framing for the
    // end, beside the one real camera.
    Transform& lastFraming = root.AddChild("SuccessCamera", {lastShot.position}).GetTransform();
    lastFraming.SetLocalRotation(Quaternion::LookRotation(lastShot.target - lastShot.position));

    // Parent of both the overlay and the tutorial, so that the controller can reach the whole
    // screen through one object.
    SceneObject& ui = root.AddChild("Screen");
    SceneObject& overlay = Canvas::Create(ui, "Overlay", Order::Level);
    AddTutorial(ui, {.gesture = Gesture::Drag, .way = firstLetter()}).Show();
    return root.AddComponent<SosGameController>({
        .stoneTemplate = addStoneTemplate(root),
        .camera = AddCamera(root, WritingShot),
        .cameraSuccessSetting = lastFraming,
        .ui = ui,
        .nextButton = addNextButton(overlay),
        .retryButton = AddButton(overlay, "SosRetry", Layout::At(Anchor::Bottom, {-300, 300}, {220, ButtonSize.y}),
                                 {.icon = Icon::Retry, .color = Palette::Info, .caption = "Retry"})
                           .button,
        .writingArea = addWritingArea(overlay),
        .message = AddOutlinedText(overlay, "Message", Layout::At(Anchor::Bottom, {0, 1560}, {940, 240}), "", 92),
        .player = addCastaway(root),
        .layerMask = LayerMask(Layer::Terrain).With(Layer::Obstacle),
    });
}

} // namespace

void RegisterSos() {
    LevelCatalog::Add<SosData>("SosData", build);
}

} // namespace Keldor::Levels
