/*
 * Builds a drag-and-drop crafting game from a list of parts and a camera shot. One carry distance
 * is worked out for the whole list first, because the models' sizes depend on it. Each entry then
 * becomes a hidden finished part with a ghost, a loose material on the ground, and a beacon that
 * leads the eye from one to the other; the part's scene object is the key that pairs them. Sizes
 * meant for finger or eye are given in pixels and turned into lengths at the point where they are
 * seen. Building works in the parent's space, the tutorial in world positions.
 */
#include "content/levels/Crafting.h"

#include "content/effects/Effects.h"
#include "content/screens/Sprites.h"
#include "content/screens/Tutorial.h"
#include "content/shapes/Shape.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Pointer.h"
#include "levels/woodcraft/crafting/Workpiece.h"

namespace Keldor::Levels {
namespace {

using namespace Crafting;

constexpr Color GhostColor = Palette::Info.WithAlpha(0.4f), HighlightColor = Palette::Go.WithAlpha(0.85f);
constexpr Color GhostGlow = Palette::White.Shaded(0.2f);
/// In pixels: the least size of a material under the finger, and how far beside its ghost a drop still fits.
constexpr float GripSize = 150, DropMargin = 70;
/// Materials are carried at this share of the distance to the nearest of them, so never through the ground.
constexpr float CarryShare = 0.7f;

/// Makes a ghost glow, under a bobbing arrow, while its material is on the way to it. The material is carried near the
/// eye, so meanwhile it casts no shadow, which would fall on the ground far from it.
class Beacon : public Component {
public:
    struct Definition {
        Ref<DraggableMaterial> material;
        Ref<MeshRenderer> materialModel;
        Ref<PartSkeleton> skeleton;
        Ref<MeshRenderer> ghost;
        Ref<SceneObject> arrow;
    };

    explicit Beacon(Definition definition) : _parts(definition) {}

    void OnLateUpdate() override {
        constexpr float BeatSeconds = 0.6f, BobHeight = 0.3f;
        _parts.materialModel->SetCastsShadow(!_parts.material->IsDragged());
        // The beckoning needs a drag and stops while the skeleton is highlighted, so that the
        // orange pulse does not compete with the highlight.
        const bool isLit = _parts.material->IsDragged() && !_parts.skeleton->Highlight();
        // Sin takes degrees, so the beat rises and falls once in 0.6 seconds: 0 at the start, 1
        // after 0.3 seconds, 0 again at 0.6.
        const float beat = Abs(Sin(180 * static_cast<float>(Time::Now()) / BeatSeconds));
        _parts.ghost->GetMaterial().emission = isLit ? Palette::Orange.Shaded(Lerp(0.7f, 1, beat)) : GhostGlow;
        _parts.arrow->SetActive(isLit);
        // Heights are in units of the arrow's parent, which addBeacon scales to 140 pixels, so the
        // arrow bobs between 70 and 112 pixels above its place.
        _parts.arrow->GetTransform().SetLocalPosition(Vector3::Up * (0.5f + BobHeight * beat));
    }

private:
    Definition _parts;
};

/// The size of a pixel at that point of the parent's space.
float pixelAt(const Shot& shot, Vector3 point) {
    // The height of the view at that distance, shared among the screen's rows. A 60 degree view, 5
    // units away on 2000 rows, gives 2 * 0.577 * 5 / 2000, about 0.0029 units.
    return 2 * Tan(shot.fieldOfView / 2) * Distance(shot.position, point) / Screen::Height;
}

// The ghost is shifted by minus the mesh's centre, so that it and the box share the skeleton's
// origin as their middle. The box grows by the margin on both sides of each axis, hence the
// doubling.
PartSkeleton& addSkeleton(SceneObject& parent, const MeshPtr& mesh, float margin) {
    SceneObject& skeleton = parent.AddChild("Skeleton");
    const Material ghost{.color = GhostColor, .blend = Blend::Alpha, .emission = GhostGlow, .usesVertexColors = false};
    return skeleton.AddComponent<PartSkeleton>({
        .meshRenderer = skeleton.AddChild("Ghost", {-mesh->bounds.Center()})
                            .AddComponent<MeshRenderer>({.mesh = mesh, .materials = {ghost}, .castsShadow = false}),
        .collider = skeleton.AddComponent<Collider>(
            {.shape = ColliderShape::Box{mesh->bounds.Size() + Vector3::All(2 * margin)}, .isTrigger = true}),
        .highlightColor = HighlightColor,
    });
}

Part& addPart(SceneObject& parent, const Shot& shot, const CraftPart& look) {
    const float pixel = pixelAt(shot, look.Center());
    SceneObject& part = parent.AddChild("Part", {look.Center()});
    SceneObject& substance = part.AddChild(look.name);
    // Switched off before the puff is added, because the puff plays on enable: it goes off when
    // the substance is switched on, not while the level is built.
    substance.SetActive(false);
    AddModel(substance, "Model", look.mesh, {-look.mesh->bounds.Center()});
    Effects::AddPuff(substance, {.scale = 220 * pixel, .playsOnEnable = true});
    return part.AddComponent<Part>({.key = part,
                                    .skeleton = addSkeleton(part, look.mesh, DropMargin * pixel),
                                    .substance = substance.AddComponent<PartSubstance>()});
}

/// About the mesh's middle, at its full size.
Bounds restingBounds(const CraftPart& look) {
    const Quaternion turn = Quaternion::Euler(look.restAngles);
    Bounds bounds;
    for (const Vector3 position : look.mesh->positions)
        bounds.Include(turn * (position - look.mesh->bounds.Center()));
    return bounds;
}

DraggableMaterial& addMaterial(SceneObject& parent, const Shot& shot, const CraftPart& look, const Part& part,
                               float carryDistance) {
    // Carried nearer than its part stands, the model is smaller by as much, so that it covers its ghost exactly.
    const float modelScale = carryDistance / Distance(shot.position, look.Center());
    const Bounds resting = restingBounds(look);
    // The lowest point is measured from the middle and so is negative, which turns Down into a
    // lift. With min.y at -0.6 and restScale 0.5, the middle lies 0.3 above the spot and the model
    // just touches the ground.
    const Vector3 middle = look.restPosition + Vector3::Down * resting.min.y * look.restScale;
    // The two nested scales multiply to restScale: for 0.5 and a modelScale of 0.4, that is 1.25
    // outside times 0.4 inside. At an outer scale of 1 the model has the size that covers its
    // ghost.
    SceneObject& material =
        parent.AddChild("Material", {.position = middle, .scale = Vector3::All(look.restScale / modelScale)});
    SceneObject& model = material.AddChild("Pose", {.rotation = look.restAngles, .scale = Vector3::All(modelScale)});
    AddModel(model, "Model", look.mesh, {-look.mesh->bounds.Center()});
    material.AddComponent<Outline>({.width = 7});

    // Reckoned at the mesh's full size, hence the division by restScale. The collider sits outside
    // the pose, so neither the pose's turn nor its scale reaches it: it needs the already turned
    // bounds, and modelScale is applied by hand.
    const Vector3 grip = MaxEach(resting.Size(), Vector3::All(GripSize * pixelAt(shot, middle) / look.restScale));
    return material.AddComponent<DraggableMaterial>({
        .key = part.GetObject(),
        .collider = material.AddComponent<Collider>({.shape = ColliderShape::Box{grip * modelScale}}),
        .eventTrigger = material.AddComponent<PointerTrigger>(),
        .model = model.GetTransform(),
    });
}

void addBeacon(const Part& part, DraggableMaterial& material, const Shot& shot, const CraftPart& look) {
    constexpr float ArrowPixels = 140;
    // Halfway to the camera, where nothing of the workpiece hides it.
    const Vector3 place = Lerp(look.Center(), shot.position, 0.5f);
    // The skeleton's origin is the part's centre, so the place is given relative to that.
    SceneObject& skeleton = part.Skeleton().GetObject();
    SceneObject& arrow = skeleton
                             .AddChild("Beacon", {.position = place - look.Center(),
                                                  .scale = Vector3::All(ArrowPixels * pixelAt(shot, place))})
                             .AddChild("Arrow");
    arrow.SetActive(false);
    arrow.AddComponent<SpriteRenderer>({.sprite = Screens::IconSprite(Screens::Icon::ArrowDown),
                                        .size = {1, 1},
                                        .color = Palette::Yellow,
                                        .facing = SpriteFacing::Camera});
    // The lookups find the models that addSkeleton and addMaterial put below their objects, so
    // both must have run before.
    skeleton.AddComponent<Beacon>({material, *material.GetObject().GetComponentInChildren<MeshRenderer>(),
                                   part.Skeleton(), skeleton.GetComponentInChildren<MeshRenderer>(), arrow});
}

} // namespace

CraftingGame& AddCrafting(SceneObject& parent, const Shot& shot, const std::vector<CraftPart>& parts) {
    // The nearest material decides for all, so this pass must end before the first material is
    // built. Materials 3 and 4 units away give Min(2.1, 2.8) = 2.1.
    float carryDistance = Infinity;
    for (const CraftPart& look : parts)
        carryDistance = Min(carryDistance, CarryShare * Distance(shot.position, look.restPosition));

    SceneObject& game = parent.AddChild("Crafting");
    Workpiece::Definition workpiece;
    for (const CraftPart& look : parts) {
        Part& part = addPart(game, shot, look);
        DraggableMaterial& material = addMaterial(game, shot, look, part, carryDistance);
        addBeacon(part, material, shot, look);
        // Both lists grow in step, so one index means a part and its own material.
        workpiece.parts.emplace_back(part);
        workpiece.draggableMaterials.emplace_back(material);
    }
    // Uses the same distance as the models' scales; changed alone, it would put the carried models
    // at a depth for which they are not sized.
    const Vector3 carryPoint = MoveTowards(shot.position, shot.target, carryDistance);
    return game.AddComponent<CraftingGame>({
        .camera = AddVirtualCamera(parent, "CraftingCamera", shot, true),
        .workpiece = game.AddChild("Workpiece", {carryPoint}).AddComponent<Workpiece>(std::move(workpiece)),
    });
}

UITutorialControllerV2& AddCraftingTutorial(SceneObject& parent, CraftingGame& game, std::string text) {
    // Takes the first material, so the game needs at least one part.
    const DraggableMaterial& material = *game.GetWorkpiece().DraggableMaterials().front();
    const Transform& camera = game.GetCamera().GetTransform();
    const Vector3 part = game.GetWorkpiece().PartFor(material)->GetTransform().Position();
    const float pixel = pixelAt({camera.Position(), part, game.GetCamera().FieldOfView()}, part);

    // The finger ends below the part, since it holds the material above itself.
    Transform& from = parent.AddChild("HintFrom").GetTransform();
    Transform& to = parent.AddChild("HintTo").GetTransform();
    from.SetPosition(material.GetTransform().Position());
    // The drag offset counts in pixels, so it is multiplied by the size of a pixel at the part's
    // distance.
    to.SetPosition(part - camera.Up() * game.DragOffset().y * pixel);
    return Screens::AddTutorial(parent, {.text = std::move(text),
                                         .gesture = Screens::Gesture::Drag,
                                         .fromTarget = from,
                                         .toTarget = to,
                                         .textHeight = 1600});
}

} // namespace Keldor::Levels
