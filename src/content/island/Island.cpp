/*
 * Assembles the island under one object and hands its parts to the DayEnvironment that it returns.
 * The four skies start inactive, each with a SkyTint. Enabling one writes its colours into the
 * daylight, the Atmosphere service and the sea's materials, all of which the skies share, so the
 * sky enabled last decides them. The daylight and the sea must therefore exist before any sky.
 */
#include "content/island/Island.h"

#include "content/effects/Effects.h"
#include "content/island/Scenery.h"
#include "content/island/Skies.h"
#include "content/island/Terrain.h"
#include "day/DayTransition.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/scene/Constraints.h"

namespace Keldor {
namespace {

/// Over the cameras' left shoulder, so that subjects are lit from the front and their shadows show.
constexpr Vector3 LightAngles{50, 35, 0};

/// Gives the daylight and the sea the colours of its sky, while that sky is shown.
class SkyTint : public Component {
public:
    struct Definition {
        Ref<Light> daylight;
        Ref<SceneObject> sea;
        /// One multiplies the water's colour, and the other is added: the sky that it mirrors.
        Color water, sheen = Color::Black;
        // Where a sky names no colour for these, the defaults of the light and the atmosphere
        // stand, as at noon and at night.
        Color sun = Light::Definition{}.color;
        Color skyAmbient = Atmosphere{}.skyAmbient, groundAmbient = Atmosphere{}.groundAmbient;
    };

    explicit SkyTint(Definition definition) : _definition(definition) {}

    // Nothing is put back when a sky is disabled, so each one has to write every value, defaults
    // too. If one were skipped, the colour of the previous sky would linger.
    void OnEnable() override {
        _definition.daylight->SetColor(_definition.sun);
        Service<Atmosphere>().skyAmbient = _definition.skyAmbient;
        Service<Atmosphere>().groundAmbient = _definition.groundAmbient;
        for (MeshRenderer* chunk : _definition.sea->GetComponentsInChildren<MeshRenderer>()) {
            chunk->GetMaterial().color = _definition.water;
            chunk->GetMaterial().emission = _definition.sheen;
        }
    }

private:
    Definition _definition;
};

// The tint waits with its sky: switching the object on is what applies the colours.
SceneObject& addSky(SceneObject& island, std::string name, MeshPtr mesh, const SkyTint::Definition& tint) {
    SceneObject& sky = AddModel(island, std::move(name), std::move(mesh), {}, {.shading = Shading::Sky}).GetObject();
    sky.AddComponent<SkyTint>(tint);
    sky.SetActive(false);
    return sky;
}

void addCollider(SceneObject& island) {
    SceneObject& ground = island.AddChild("TerrainCollider");
    ground.SetLayer(Layer::Terrain);
    ground.SetTag("Terrain");
    // The same mesh that `PrepareLand` readies on a worker.
    ground.AddComponent<Collider>({.shape = ColliderShape::Terrain{Terrain::CollisionMesh()}, .friction = 0.9f});
}

// Carries its ambient colours in its own definition, while those of the daylight go through
// SkyTint.
Light& addMoonlight(SceneObject& lights) {
    return lights.AddChild("NightLight", {.rotation = LightAngles})
        .AddComponent<Light>({.color = {0.5f, 0.58f, 0.8f},
                              .skyAmbient = Color{0.29f, 0.38f, 0.8f},
                              .groundAmbient = Color{0.26f, 0.3f, 0.56f}});
}

} // namespace

Day::DayEnvironment& BuildIsland() {
    SceneObject& island = SceneObject::Create("Island");
    AddLand(island);
    // The boxes come from the same cached planting that `AddLand` draws, so obstacles and visible
    // scenery agree.
    Service<Day::Airspace>().obstacles = SceneryBounds();
    SceneObject& sea = AddSea(island);
    addCollider(island);

    SceneObject& lights = island.AddChild("Lights");
    Light& daylight = lights.AddChild("NoonLight", {.rotation = LightAngles}).AddComponent<Light>({});
    // Filled by position: daylight, sea, water, sheen, sun, sky ambient, ground ambient. A field
    // added in the middle of the Definition would shift the colours here and in `sunset`.
    const SkyTint::Definition overcast{daylight,
                                       sea,
                                       {0.8f, 0.68f, 0.62f},
                                       {0.14f, 0.14f, 0.14f},
                                       {0.36f, 0.36f, 0.33f},
                                       {0.66f, 0.72f, 0.84f},
                                       {0.56f, 0.58f, 0.64f}};
    const SkyTint::Definition sunset{daylight,
                                     sea,
                                     {0.9f, 0.8f, 0.85f},
                                     {0.26f, 0.1f, 0.12f},
                                     {1.05f, 0.78f, 0.26f},
                                     {0.6f, 0.57f, 0.76f},
                                     {0.62f, 0.46f, 0.5f}};
    ParticleSystem& rain = Effects::AddRain(island);
    // The initializers run in the order written, so the moonlight is added before the skies. Both
    // lights hang under `lights`, whose transform is passed as the rotation, so turning it turns
    // them together.
    return island.AddComponent<Day::DayEnvironment>({
        .rainParticle = rain,
        .rainConstraint = rain.GetObject().AddComponent<PositionConstraint>({}),
        .rainOffset = {0, 0, 8},
        .sunnyBgColor = Palette::NoonHorizon,
        .rainyBgColor = Palette::RainHorizon,
        .nightBgColor = Palette::NightHorizon,
        .eveningBgColor = Palette::EveningHorizon,
        .noonLight = daylight,
        .nightLight = addMoonlight(lights),
        .lightRotation = lights.GetTransform(),
        .noonSky = addSky(island, "NoonSky", Skies::Noon(), {daylight, sea}),
        .nightSky = addSky(island, "NightSky", Skies::Night(), {daylight, sea, {0.9f, 0.8f, 0.6f}}),
        .rainySky = addSky(island, "RainySky", Skies::Rainy(), overcast),
        .eveningSky = addSky(island, "EveningSky", Skies::Evening(), sunset),
        .fogDensity = 0.005f,
        .eveningFogDensity = 0.007f,
    });
}

} // namespace Keldor
