/*
 * Emits, ages and draws the particles of an effect. A particle keeps only what it was born with;
 * where it is, how it is turned and its colour are worked out from its age whenever it is drawn,
 * so no state is stepped from frame to frame. Each stage moves the clock on, emits what is due and
 * drops what has outlived its lifetime. `_flocks` runs parallel to the definition's layers, and
 * the two are indexed together. Drawing for a camera and drawing into an overlay share one routine
 * and differ only in the Viewpoint they hand it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/ActiveList.h"

namespace Keldor {
namespace {

using Facing = ParticleLayer::Facing;

/// Gives each system of the run other numbers.
struct ParticleSeeds {
    // Starts from the default seed and not from a clock.
    RandomGenerator generator;
};

// Where a particle has got to since its birth, sway left out, and how fast it is going.
struct Motion {
    Vector3 offset, velocity;
};

Motion motionAfter(float age, Vector3 velocity, Vector3 acceleration, float drag) {
    // The formula below divides by drag, so no drag needs its own.
    if (drag <= 0)
        return {velocity * age + acceleration * (age * age / 2), velocity + acceleration * age};
    // The speed at which drag cancels the acceleration. The rest of the velocity dies away: at
    // drag 2 a speed of 4 without acceleration is down to 1.47 after half a second, 1.26 along,
    // and never gets further than 2.
    const Vector3 terminal = acceleration / drag;
    const float left = __builtin_expf(-drag * age);
    return {terminal * age + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

Vector3 swayAt(float age, float phase) {
    constexpr float DegreesPerSecond = 230;
    const float angle = phase + age * DegreesPerSecond;
    // Taking off the value at age 0 makes the particle start where it was emitted, whatever its
    // phase.
    return {Sin(angle) - Sin(phase), 0, Cos(angle) - Cos(phase)};
}

Color colorAt(const std::vector<Color>& stops, float life) {
    // With 3 stops, a life of 0.75 falls at 1.5, halfway between the last two. At a life of 1
    // there is no stop after, so the index is capped.
    const float place = life * (stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(stops.at(before), stops[Min(before + 1, stops.size() - 1)], place - before);
}

/// About the light that falls on level ground, and a little more, so that effects can be read at night.
Color daylight() {
    constexpr float SunShare = 0.36f, OwnLight = 0.3f;
    Light::Definition sun;
    // With several suns the last in the list counts; with none, the definition's defaults do.
    for (const Light* light : ActiveList<Light>::All())
        if (light->GetDefinition().kind == LightKind::Sun)
            sun = light->GetDefinition();
    const Color sky = sun.skyAmbient.value_or(Service<Atmosphere>().skyAmbient);
    const Color direct = sun.color.Shaded(sun.intensity * SunShare);
    // The blend lifts black to 0.3 and a channel of 0.5 to 0.65.
    return Lerp(Color{Clamp01(sky.r + direct.r), Clamp01(sky.g + direct.g), Clamp01(sky.b + direct.b)}, Color::White,
                OwnLight);
}

/// The plane of a particle's quad: it spans the result's x and y.
Quaternion orientation(Facing facing, Quaternion view, Vector3 velocity, Vector3 tumbleAxis, float angle) {
    switch (facing) {
    case Facing::Stretched: {
        // Brought into the view's own frame, where x and y are the screen. Motion to the right
        // gives -90 degrees, which turns the quad's top to the right. `angle` plays no part here.
        const Vector3 onScreen = view.Inverse() * velocity;
        return view * Quaternion::AngleAxis(Atan2(-onScreen.x, onScreen.y), Vector3::Forward);
    }
    // Pitching by 90 lays the quad level, and `angle` then turns it about the vertical.
    case Facing::Flat: return Quaternion::Euler(90, angle, 0);
    case Facing::Tumbling: return view * Quaternion::AngleAxis(angle, tumbleAxis);
    case Facing::Camera: break;
    }
    return view * Quaternion::AngleAxis(angle, Vector3::Forward);
}

} // namespace

// Who is looking. A camera leaves `fromWorld` the identity and so draws in world space; an overlay
// leaves `rotation` the identity and draws in its own space.
struct ParticleSystem::Viewpoint {
    Matrix4 fromWorld;
    Quaternion rotation;
    Color daylight;
    bool isFlattened = false;
};

// The flocks are sized from the member, as the parameter has been moved from by then;
// `_definition` must therefore be initialised first.
ParticleSystem::ParticleSystem(Definition definition)
    : _definition(std::move(definition)), _flocks(_definition.layers.size()) {
    stepAt(Stage::Particles);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>())
        system->start();
}

// Ends only the emission. Particles already out live on, and IsAlive stays true until the last is
// gone.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>())
        system->_isEmitting = false;
}

bool ParticleSystem::IsAlive() const {
    for (const ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>())
        if (system->IsActiveAndEnabled() && (system->_isEmitting || system->ParticleCount() > 0))
            return true;
    return false;
}

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const Flock& flock : _flocks)
        count += flock.particles.size();
    return static_cast<int>(count);
}

void ParticleSystem::OnCreate() {
    // Its own generator, so how often one system draws does not disturb another.
    _random = RandomGenerator(Service<ParticleSeeds>().generator.NextBits());
    clear();
}

void ParticleSystem::OnEnable() {
    // Under an overlay, OverlayParticles::Draw draws this system instead.
    if (!GetObject().GetComponentInParent<OverlayParticles>())
        SceneSketcher::OnEnable();
    if (_definition.playsOnEnable)
        start();
}

void ParticleSystem::OnDisable() {
    SceneSketcher::OnDisable();
    _isEmitting = false;
    // Enabling it again starts with no particles left over.
    clear();
}

void ParticleSystem::OnStage(Stage) {
    const float delta = Time::Delta();
    _clock += delta;
    // A frame of no time must not emit: `_played` would stay at 0, and a prewarmed system would
    // fill up again on each such frame.
    if (_isEmitting && delta > 0)
        emitFor(delta);
    // Comes after emitting, so that prewarmed particles born older than their own lifetime go
    // before they are seen.
    for (Flock& flock : _flocks)
        std::erase_if(flock.particles, [this](const Particle& p) { return _clock - p.birth >= p.lifetime; });
}

void ParticleSystem::start() {
    // An endless system that is already running carries on undisturbed, while one with a duration
    // begins again, bursts included.
    if (!_isEmitting || IsFinite(_definition.duration))
        _played = 0;
    _isEmitting = true;
}

void ParticleSystem::clear() {
    // Empties each flock but keeps their number, which must match the layers.
    for (Flock& flock : _flocks)
        flock = {};
}

void ParticleSystem::emitFor(float seconds) {
    for (std::size_t i = 0; i < _flocks.size(); ++i) {
        const ParticleLayer& layer = _definition.layers[i];
        // The window takes in its start but not its end, so a burst on the border between two
        // frames fires once, in the later one.
        for (const ParticleLayer::Burst& burst : layer.bursts)
            if (_played <= burst.time && burst.time < _played + seconds)
                for (int n = 0; n < burst.count; ++n)
                    addParticle(i, 0);

        const float rate = layer.rate * _rateFactor;
        // Prewarming emits a whole longest lifetime at once, as if the stream had long been
        // running: 10 a second living 2 seconds gives 20 particles, aged 1.9 down to 0.
        const bool needsWarming = _definition.isPrewarmed && _played == 0;
        float& due = _flocks[i].due;
        // The fraction left over waits for the next frame: 30 a second at 60 frames adds 0.5 each
        // time, a particle every other frame. At a rate of 100, 2.5 due gives ages of 0.015 and
        // 0.005. The cap keeps a long last frame from emitting past the duration.
        due += rate * (needsWarming ? layer.lifetime.high : Min(seconds, _definition.duration - _played));
        // Each is as old as it would be had it left on time, so that a stream is even at any frame rate.
        while (due >= 1)
            addParticle(i, --due / rate);
    }
    // Moved on only after the loop, because every layer compares its bursts and prewarming with
    // the old value.
    _played += seconds;
    // A duration of 0 still gets its first frame, enough for a burst at time 0.
    _isEmitting = _played <= _definition.duration;
}

void ParticleSystem::addParticle(std::size_t layerIndex, float age) {
    const ParticleLayer& layer = _definition.layers[layerIndex];
    // Every call moves the generator on, so adding or reordering draws changes the look of all
    // that follows. Braced lists keep the draws in written order.
    const auto within = [this](ParticleLayer::Span span) { return _random.Range(span.low, span.high); };
    // Each leaves about a golden angle on from the one before, so that a few of them never bunch on one side.
    constexpr ParticleLayer::Span HeadingStep{131, 144};
    float& heading = _flocks[layerIndex].heading;
    heading = Repeat(heading + within(HeadingStep), 360);
    // Draws the cosine and not the angle, which spreads directions evenly over the sphere; even
    // angles would crowd round the axis. {0, 180} gives -1 to 1.
    const float rise = within({Cos(layer.spread.high), Cos(layer.spread.low)});
    // Rounding can push `rise` just past 1, and the root of a negative number would be
    // not-a-number.
    const float outward = Sqrt(Max(1 - rise * rise, 0));
    const Vector3 direction{Sin(heading) * outward, rise, Cos(heading) * outward};
    const Vector3 inBox{within({-1, 1}), within({-1, 1}), within({-1, 1})};

    Particle particle{.birth = _clock - age,
                      .position = layer.origin + Scale(inBox, layer.box) + direction * layer.radius,
                      .velocity = direction * within(layer.speed),
                      .tumbleAxis = _random.InsideUnitSphere().Normalized(),
                      .color = layer.colors.at(_random.Integer(0, static_cast<int>(layer.colors.size()))),
                      .lifetime = within(layer.lifetime),
                      .size = within(layer.size),
                      .scale = 1,
                      .angle = within(layer.angle),
                      .spin = within(layer.spin),
                      .swayPhase = within({0, 360})};
    // Fixed in the world at birth, so the particles stay behind when the object moves on. Local
    // ones are converted in draw and follow it.
    if (_definition.space == Space::World) {
        particle.position = GetTransform().TransformPoint(particle.position);
        particle.velocity = GetTransform().LocalToWorld().MultiplyVector(particle.velocity);
        // Read from x alone, so it suits an even scale; Abs keeps a mirrored object from giving
        // negative sizes.
        particle.scale = Abs(GetTransform().WorldScale().x);
    }
    _flocks[layerIndex].particles.push_back(particle);
}

void ParticleSystem::Draw(Sketch& sketch, const Camera& camera) const {
    // Without particles this also spares the walk through the lights.
    if (ParticleCount() > 0)
        draw(sketch, {.rotation = camera.GetTransform().Rotation(), .daylight = daylight()});
}

void ParticleSystem::draw(Sketch& sketch, const Viewpoint& viewpoint) const {
    constexpr float EdgeOnShade = 0.7f;
    const bool isLocal = _definition.space == Space::Local;
    const Matrix4 toView = isLocal ? viewpoint.fromWorld * GetTransform().LocalToWorld() : viewpoint.fromWorld;
    // Local particles have a scale of 1 and get the object's scale here, while world ones bring
    // their own, so it is never counted twice.
    const float viewScale = toView.Column(0).Length();
    const Vector3 forward = viewpoint.rotation * Vector3::Forward;

    for (std::size_t i = 0; i < _flocks.size(); ++i) {
        const ParticleLayer& layer = _definition.layers[i];
        const Sketch::Style style{layer.texture, layer.blend};
        for (const Particle& particle : _flocks[i].particles) {
            const float age = static_cast<float>(_clock - particle.birth), life = Clamp01(age / particle.lifetime);
            const float scale = particle.scale * viewScale;
            // The velocity is turned and scaled by the matrix, but gravity only scaled: it points
            // down in the space drawn into, however the object is tilted.
            const Motion motion = motionAfter(age, toView.MultiplyVector(particle.velocity),
                                              Vector3::Down * (layer.gravity * scale), layer.drag);
            Vector3 center = toView.MultiplyPoint(particle.position) + motion.offset - forward * (layer.lift * scale);
            if (layer.sway > 0)
                center += swayAt(age, particle.swayPhase) * (layer.sway * scale);

            const Quaternion turn = orientation(layer.facing, viewpoint.rotation, motion.velocity, particle.tumbleAxis,
                                                particle.angle + particle.spin * age);
            // Half the width, as the corners lie one `right` and one `up` either side of the
            // centre.
            const float half = particle.size * scale * layer.sizeOverLife.Evaluate(life) / 2;
            const Vector3 right = turn * Vector3{half, 0, 0}, up = turn * Vector3{0, half * layer.aspect, 0};

            Color color = particle.color * colorAt(layer.colorOverLife, life);
            if (layer.isLit)
                color = color * viewpoint.daylight;
            // Darkest, at 0.7, when edge-on to the view and full when face-on, so that the
            // tumbling shows.
            if (layer.facing == Facing::Tumbling)
                color = color.Shaded(Lerp(EdgeOnShade, 1, Abs(Dot(turn * Vector3::Forward, forward))));

            const auto corner = [&](float x, float y) {
                // Maps 0 to 1 onto -1 to 1: (0, 0) is the centre less `right` and `up`.
                const Vector3 point = center + right * (2 * x - 1) + up * (2 * y - 1);
                return Sketch::Vertex{viewpoint.isFlattened ? Vector3(point.XY(), 0) : point, {x, y}, color};
            };
            sketch.AddQuad(style, corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        }
    }
}

void OverlayParticles::Draw(Sketch& sketch) const {
    // Flattening sets z to 0 once the corners are placed, so turned quads still look
    // foreshortened.
    for (const ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>())
        system->draw(sketch, {.fromWorld = GetTransform().WorldToLocal(), .isFlattened = true});
}

void ParticleGlow::OnLateUpdate() {
    constexpr float FadeSeconds = 0.4f, FlickerDepth = 0.09f;
    // Degrees a second; both come round in a whole second.
    constexpr float SlowFlicker = 720, FastFlicker = 1800;
    // Follows the emission and not the particles: the glow starts to fade when emission stops, and
    // is gone 0.4 seconds later.
    _strength = MoveTowards(_strength, _definition.particles->IsEmitting() ? 1 : 0, Time::Delta() / FadeSeconds);
    // Only the part of the current second, taken before the cast to float, so the flicker stays
    // smooth however long the game has run. The sines make 2 and 5 whole turns a second, so
    // nothing jumps when it wraps.
    const auto time = static_cast<float>(Time::Now() - static_cast<long long>(Time::Now()));
    // Stays between 0.82 and 1.18.
    const float flicker = 1 + FlickerDepth * (Sin(time * SlowFlicker) + Sin(time * FastFlicker));
    _definition.light->SetIntensity(_definition.intensity * _strength * flicker);
    _definition.light->SetEnabled(_strength > 0);
}

} // namespace Keldor
