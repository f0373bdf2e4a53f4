/*
 * Gathers into a View what one picture shows, from the scene's active lists through a camera or
 * from the parts of a Still. The order is fixed: light first, then the shadow projection, which
 * needs the direction to the sun, then the models, which for a camera are culled against its
 * frustum and the shadow map's. A camera that paints a target is lit as a still is. The overlay
 * belongs to no view and is gathered apart.
 */
#include "engine/render/View.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/Still.h"
#include "engine/render/TieredRenderer.h"
#include "engine/scene/ActiveList.h"

#include <algorithm>
#include <map>

namespace Keldor {
namespace {

constexpr Vector3 DefaultSunAngles{50, -35, 0};
/// In a picture's own view: from above the viewer's left shoulder.
constexpr Vector3 StudioSunAngles{30, 30, 0};
/// The part of a sun's colour that it adds to the ambient.
constexpr float SunStrength = 0.41f;
/// Lamps pale as the light grows from that of dusk to 1, or they would bleach sunlit ground.
constexpr float DuskLight = 0.65f, LampStrengthByDay = 0.1f;
/// Metres towards the sun, beyond the shadowed space, from which things still throw shadows into it.
constexpr float CasterReach = 30;
/// The shadowed space is a ball before the camera, whose radius in metres grows with the camera's height.
constexpr float SmallestShadowRadius = 9, LargestShadowRadius = 40, ShadowRadiusPerHeight = 1.6f;
/// Added to that height: a low camera still sees the shadows of trees.
constexpr float ShadowedHeight = 4;
/// It grows by steps, because shadow edges crawl while its size changes.
constexpr float ShadowRadiusStep = 1.2f;
constexpr float StillNearClip = 0.05f, StillFarClip = 100;

void fitShadows(View& view, Vector3 center, float radius, int mapSize) {
    // A look rotation needs an up direction that is not parallel to it, so Forward replaces Up
    // when the sun is within about 8 degrees of the vertical.
    const Quaternion toSunSpace =
        Quaternion::LookRotation(-view.toSun, Abs(view.toSun.y) > 0.99f ? Vector3::Forward : Vector3::Up).Inverse();
    view.shadowTexel = 2 * radius / mapSize;
    // The map moves by whole texels, so that edges stand still while the camera moves.
    Vector3 middle = toSunSpace * center;
    for (int axis = 0; axis < 2; ++axis)
        middle[axis] = Round(middle[axis] / view.shadowTexel) * view.shadowTexel;
    // `middle` is already in sun space, so it is subtracted after the rotation. At radius 9 the
    // depth runs from -39 to 39.
    view.worldToShadowClip = Matrix4::Orthographic(radius, radius, -radius - CasterReach, radius + CasterReach) *
                             Matrix4::Compose(-middle, toSunSpace);
}

void fitShadowsBefore(View& view, const Camera& camera, int mapSize) {
    const float wanted = Min((view.eye.y + ShadowedHeight) * ShadowRadiusPerHeight, LargestShadowRadius);
    float radius = SmallestShadowRadius;
    // An eye 6 metres up wants (6 + 4) * 1.6 = 16 metres, and the steps 9, 10.8, 12.96, 15.55 and
    // 18.66 end at the last.
    while (radius < wanted)
        radius *= ShadowRadiusStep;
    // One radius ahead, the ball just touches the eye, and none of it is spent behind the camera.
    fitShadows(view, view.eye + camera.GetTransform().Forward() * radius, radius, mapSize);
}

// The light shines along its own forward axis, so the sun lies behind it. Ambients that it does
// not set stay as they are in the view, so the atmosphere must be filled in before.
void setSun(View& view, Quaternion rotation, const Light::Definition& sun) {
    view.toSun = rotation * Vector3::Back;
    view.sunColor = sun.color.Shaded(sun.intensity * SunStrength);
    view.atmosphere.skyAmbient = sun.skyAmbient.value_or(view.atmosphere.skyAmbient);
    view.atmosphere.groundAmbient = sun.groundAmbient.value_or(view.atmosphere.groundAmbient);
}

/// Pictures for the screens look the same in any weather.
void lightAsInStudio(View& view, Quaternion viewRotation) {
    view.atmosphere = {.fogDensity = 0};
    // The angles apply inside the view's rotation, so the light turns with the viewer.
    setSun(view, viewRotation * Quaternion::Euler(StudioSunAngles), {});
}

void lightFromScene(View& view) {
    view.atmosphere = Service<Atmosphere>();
    const Light* sun = nullptr;
    for (const Light* light : ActiveList<Light>::All()) {
        const Light::Definition& definition = light->GetDefinition();
        // Of several suns the last in the list counts. Lamps without range or intensity must not
        // take one of the few places.
        if (definition.kind == LightKind::Sun)
            sun = light;
        else if (definition.range > 0 && definition.intensity > 0)
            view.lamps.push_back(
                {light->GetTransform().Position(), definition.color.Shaded(definition.intensity), definition.range});
    }
    if (sun)
        setSun(view, sun->GetTransform().Rotation(), sun->GetDefinition());
    else
        setSun(view, Quaternion::Euler(DefaultSunAngles), {});

    std::ranges::sort(view.lamps, {}, [&](const View::Lamp& lamp) { return Distance(lamp.position, view.eye); });
    // Sorted by distance, the furthest lamps are cut. Min keeps a shorter list from being filled
    // up with default lamps.
    view.lamps.resize(Min(view.lamps.size(), View::MaxLamps));
    // Green alone stands for brightness. It is read after setSun, which settles both colours.
    const float daylight = view.atmosphere.skyAmbient.g + view.sunColor.g;
    // At a daylight of 0.825, halfway from 0.65 to 1, a lamp keeps 0.55 of its colour; at 1 it
    // keeps 0.1.
    for (View::Lamp& lamp : view.lamps)
        lamp.color = lamp.color.Shaded(Lerp(1, LampStrengthByDay, InverseLerp(DuskLight, 1, daylight)));
}

// The first outline in the list that has the renderer under it wins.
std::optional<Outline::Definition> outlineOf(const MeshRenderer& renderer) {
    for (const Outline* outline : ActiveList<Outline>::All())
        if (renderer.GetTransform().IsUnder(outline->GetTransform()))
            return outline->GetDefinition();
    return std::nullopt;
}

void addModels(View& view, LayerMask layers) {
    const Frustum seen(view.worldToClip), shadowed(view.worldToShadowClip);
    for (const MeshRenderer* renderer : ActiveList<MeshRenderer>::All()) {
        const auto* tiered = dynamic_cast<const TieredRenderer*>(renderer);
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        const MeshPtr& mesh = tiered    ? tiered->MeshSeenFrom(view.eye)
                              : skinned ? skinned->MeshSeenFrom(view.eye)
                                        : renderer->GetMesh();
        // A tiered renderer gives no mesh where it has nothing to draw. A model without materials
        // must stay out, because MaterialOf takes the index size() - 1.
        if (!mesh || renderer->Materials().empty() || !layers.Contains(renderer->GetObject().GetLayer()))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        // The first material alone decides whether this is sky, which is drawn wherever its bounds
        // lie and throws no shadow.
        const bool isSky = renderer->Materials().front().shading == Shading::Sky;
        const bool isSeen = isSky || seen.Touches(bounds);
        // Only what throws its shadow into sight: it falls at most the casters' reach away from the sun.
        const bool castsShadow = !isSky && renderer->CastsShadow() && shadowed.Touches(bounds) &&
                                 seen.Touches(bounds, -view.toSun * CasterReach);
        if (!isSeen && !castsShadow)
            continue;

        View::Model model{.mesh = mesh,
                          .materials = renderer->Materials(),
                          .pose = renderer->GetTransform().LocalToWorld(),
                          .bounds = bounds,
                          .isSeen = isSeen,
                          .castsShadow = castsShadow,
                          .outline = outlineOf(*renderer)};
        // Asked for only after the culling, so a creature that is neither seen nor casting is not
        // posed here.
        if (skinned)
            model.skinMatrices = skinned->SkinMatrices();
        else if (const auto* instanced = dynamic_cast<const InstancedRenderer*>(renderer))
            model.instances = instanced->DrawnInstances();
        view.models.push_back(std::move(model));
    }
}

void addSketches(View& view, const Camera& camera) {
    for (const SceneSketcher* sketcher : ActiveList<SceneSketcher>::All()) {
        if (!camera.GetDefinition().layers.Contains(sketcher->GetObject().GetLayer()))
            continue;
        Sketch sketch;
        Guarded([&] { sketcher->Draw(sketch, camera); });
        if (!sketch.batches.empty())
            view.sketches.push_back({std::move(sketch), sketcher->GetTransform().Position()});
    }
}

} // namespace

// A point is inside when its x, y and z in clip space lie between -w and w. Side 0 is therefore
// row 3 plus row 0 (w + x >= 0), side 1 is row 3 minus row 0 (w - x >= 0), and so on. The normals
// keep the matrix's scale, so only the sign of a result counts.
Frustum::Frustum(const Matrix4& toClip) {
    for (int side = 0; side < 6; ++side) {
        const auto cell = [&](int column) {
            return toClip(3, column) + (side % 2 ? -1 : 1) * toClip(side / 2, column);
        };
        _sides[side] = {{cell(0), cell(1), cell(2)}, cell(3)};
    }
}

// Tests the corner furthest inward of each side, by weighing the half size with the normal's
// absolute values. For the side x >= 0, a box centred at x = -1 with half size 2 gives -1 + 2 = 1
// and touches. An empty box touches nothing.
bool Frustum::Touches(const Bounds& box) const {
    const Vector3 center = box.Center(), half = box.Size() / 2;
    return !box.IsEmpty() && std::ranges::all_of(_sides, [&](const Side& side) {
        return Dot(side.inward, center) + Dot(MaxEach(side.inward, -side.inward), half) + side.offset >= 0;
    });
}

// The sweep counts only where it leads inward, because the starting place counts too: a box 5
// metres outside a side passes it with a sweep of 30 straight inward.
bool Frustum::Touches(const Bounds& box, Vector3 sweep) const {
    const Vector3 center = box.Center(), half = box.Size() / 2;
    return !box.IsEmpty() && std::ranges::all_of(_sides, [&](const Side& side) {
        return Dot(side.inward, center) + Dot(MaxEach(side.inward, -side.inward), half) +
                   Max(Dot(side.inward, sweep), 0.0f) + side.offset >=
               0;
    });
}

View View::Of(const Camera& camera, int shadowMapSize) {
    const Camera::Definition& definition = camera.GetDefinition();
    View view{.worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix(),
              .eye = camera.GetTransform().Position(),
              .aspect = camera.Aspect()};
    // A target's picture keeps the view's clear background and infinite farClip, and its shadows
    // cover a ball round the eye itself.
    if (definition.target) {
        lightAsInStudio(view, camera.GetTransform().Rotation());
        fitShadows(view, view.eye, SmallestShadowRadius, shadowMapSize);
    } else {
        view.farClip = definition.farClip;
        view.background = definition.background.WithAlpha(1);
        lightFromScene(view);
        fitShadowsBefore(view, camera, shadowMapSize);
    }
    addModels(view, definition.layers);
    addSketches(view, camera);
    return view;
}

View View::Of(const Still& still, float aspect, int shadowMapSize) {
    // The two points must differ: they give the direction of view, and their distance is the
    // radius of the shadows.
    const Quaternion rotation = Quaternion::LookRotation(still.lookAt - still.eye), back = rotation.Inverse();
    View view{.worldToClip = Matrix4::Perspective(still.fieldOfView, aspect, StillNearClip, StillFarClip) *
                             Matrix4::Compose(back * -still.eye, back),
              .eye = still.eye,
              .aspect = aspect};
    lightAsInStudio(view, rotation);
    fitShadows(view, still.lookAt, Distance(still.eye, still.lookAt), shadowMapSize);
    for (const Still::Part& part : still.parts)
        if (part.mesh && !part.materials.empty())
            view.models.push_back({.mesh = part.mesh,
                                   .materials = part.materials,
                                   .pose = part.pose,
                                   .skinMatrices = part.skinMatrices,
                                   .bounds = part.mesh->bounds.Transformed(part.pose)});
    return view;
}

Sketch SketchOverlay() {
    // A multimap keeps sketchers of equal order as the active list has them. They share one
    // sketch, so neighbours of the same style can share a batch.
    std::multimap<int, const OverlaySketcher*> sketchers;
    for (const OverlaySketcher* sketcher : ActiveList<OverlaySketcher>::All())
        sketchers.emplace(sketcher->SortOrder(), sketcher);
    Sketch sketch;
    for (const auto& [order, sketcher] : sketchers)
        Guarded([&] { sketcher->Draw(sketch); });
    return sketch;
}

} // namespace Keldor
