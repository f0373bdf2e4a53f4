#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "framework/DayCustomize.h"

namespace Keldor {
class Camera;
class Light;
class ParticleSystem;
class PositionConstraint;
} // namespace Keldor

namespace Keldor::Day {

/// Shows the weather, the time of day and the direction of the sun. It starts as a sunny noon.
class DayEnvironment : public Component {
public:
    struct Definition {
        Ref<ParticleSystem> rainParticle;
        Ref<PositionConstraint> rainConstraint;
        /// From the camera, along its axes.
        Vector3 rainOffset;
        /// Of the fog.
        Color sunnyBgColor, rainyBgColor, nightBgColor, eveningBgColor;
        Ref<Light> noonLight, nightLight;
        Ref<Transform> lightRotation;
        Ref<SceneObject> noonSky, nightSky, rainySky, eveningSky;
        float fogDensity = 0, eveningFogDensity = 0;
    };

    explicit DayEnvironment(Definition definition) : _definition(definition) {}

    Environment::Weather GetWeather() const { return _weather; }
    Environment::Period GetPeriod() const { return _period; }
    /// Degrees about the vertical axis.
    float LightAngle() const { return _lightAngle; }

    void Play(Environment::Weather weather, Environment::Period period, float lightAngle, Camera& camera);
    /// Shows the present settings again, with any rain following this camera.
    void ChangeCamera(Camera& camera) { play(camera); }
    /// Switches the lights alone: the settings, the sky and the fog stay.
    void SetLight(Environment::Period period);

    void OnCreate() override { showSky(); }

private:
    void play(Camera& camera);
    void showSky();

    Definition _definition;
    Environment::Weather _weather = Environment::Weather::Sunny;
    Environment::Period _period = Environment::Period::Noon;
    float _lightAngle = 0;
};

} // namespace Keldor::Day
