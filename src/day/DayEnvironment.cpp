/*
 * Keeps the current weather, period and light angle, and derives rain, sky, fog and lights from
 * them. Play stores new settings and applies them, while a change of camera applies the stored
 * ones again, so both end in the same state.
 */
#include "day/DayEnvironment.h"

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/scene/Constraints.h"

namespace Keldor::Day {

using Environment::Period;
using Environment::Weather;

void DayEnvironment::Play(Weather weather, Period period, float lightAngle, Camera& camera) {
    _weather = weather;
    _period = period;
    _lightAngle = lightAngle;
    play(camera);
}

void DayEnvironment::SetLight(Period period) {
    _definition.noonLight->SetEnabled(period != Period::Night);
    _definition.nightLight->SetEnabled(period == Period::Night);
    _definition.lightRotation->SetEulerAngles({0, _lightAngle, 0});
}

void DayEnvironment::play(Camera& camera) {
    if (_weather == Weather::Rainy) {
        _definition.rainConstraint->SetSource(camera.GetTransform());
        // The offset is turned by the camera's rotation at this moment; a later turn counts only
        // at the next play.
        _definition.rainConstraint->SetOffset(camera.GetTransform().Rotation() * _definition.rainOffset);
        _definition.rainParticle->Play();
    } else {
        _definition.rainParticle->Stop();
    }
    showSky();
}

void DayEnvironment::showSky() {
    // The period outranks the weather: a rainy evening gets the evening sky and fog colour, though
    // its rain still falls. Weather decides only at noon.
    const auto choose = [&](auto night, auto evening, auto rainy, auto sunny) {
        if (_period != Period::Noon)
            return _period == Period::Night ? night : evening;
        return _weather == Weather::Rainy ? rainy : sunny;
    };
    const Definition& own = _definition;
    // All skies go off first, so that exactly one is left showing whichever was on before.
    for (const Ref<SceneObject>& sky : {own.nightSky, own.eveningSky, own.rainySky, own.noonSky})
        sky->SetActive(false);
    choose(own.nightSky, own.eveningSky, own.rainySky, own.noonSky)->SetActive(true);

    Atmosphere& atmosphere = Service<Atmosphere>();
    atmosphere.fogColor = choose(own.nightBgColor, own.eveningBgColor, own.rainyBgColor, own.sunnyBgColor);
    atmosphere.fogDensity = _period == Period::Evening ? own.eveningFogDensity : own.fogDensity;
    SetLight(_period);
}

} // namespace Keldor::Day
