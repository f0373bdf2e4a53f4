#pragma once

#include "engine/math/RandomGenerator.h"
#include "engine/particles/ParticleLayer.h"
#include "engine/render/Sketch.h"

namespace Keldor {

class Light;

/// An effect made of layers of particles, drawn in their order. It has a random generator of its own, so it never
/// changes play. A step only adds and retires particles: where they are is worked out when they are drawn.
///
/// Play, Stop, Clear and IsAlive take in the systems on the objects below it. Switching it off stops and clears it.
class ParticleSystem : public SceneSketcher {
public:
    enum class Space {
        World, ///< Particles stay behind when the object moves.
        Local,
    };

    struct Definition {
        std::vector<ParticleLayer> layers;
        /// How long it emits: 0 for bursts at the start alone, Infinity until it is stopped.
        float duration = 0;
        Space space = Space::World;
        bool playsOnEnable = false;
        /// It starts as if it had long been playing.
        bool isPrewarmed = false;
    };

    explicit ParticleSystem(Definition definition);

    /// An endless system that is emitting goes on; any other starts over, and keeps the particles it has.
    void Play();
    /// The particles that are out live on.
    void Stop();

    bool IsEmitting() const { return _isEmitting; }
    /// Emitting, or with particles left.
    bool IsAlive() const;
    int ParticleCount() const;
    /// Multiplies every layer's rate.
    void SetRateFactor(float factor) { _rateFactor = factor; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStage(Stage stage) override;
    void Draw(Sketch& sketch, const Camera& camera) const override;

private:
    friend class OverlayParticles;

    /// As it was born, in the system's space.
    struct Particle {
        double birth;
        Vector3 position, velocity, tumbleAxis;
        Color color;
        float lifetime, size, scale, angle, spin, swayPhase;
    };
    struct Flock {
        std::vector<Particle> particles;
        float due = 0, heading = 0;
    };
    struct Viewpoint;

    void start();
    void clear();
    void emitFor(float seconds);
    void addParticle(std::size_t layerIndex, float age);
    void draw(Sketch& sketch, const Viewpoint& viewpoint) const;

    Definition _definition;
    std::vector<Flock> _flocks;
    RandomGenerator _random;
    double _clock = 0, _played = 0;
    float _rateFactor = 1;
    bool _isEmitting = false;
};

/// Shows the particle systems on and below its object over the scene instead of in it. Their unit is then the screen
/// pixel, and this object stands for the screen's bottom left corner.
class OverlayParticles : public OverlaySketcher {
public:
    struct Definition {
        int sortOrder = 0;
    };

    explicit OverlayParticles(Definition definition) : _definition(definition) {}

    int SortOrder() const override { return _definition.sortOrder; }
    void Draw(Sketch& sketch) const override;

private:
    Definition _definition;
};

/// Makes a light flicker while a particle system emits, and die down when it stops.
class ParticleGlow : public Component {
public:
    struct Definition {
        Ref<ParticleSystem> particles;
        Ref<Light> light;
        float intensity = 1;
    };

    explicit ParticleGlow(Definition definition) : _definition(definition) {}

    void OnLateUpdate() override;

private:
    Definition _definition;
    float _strength = 0;
};

} // namespace Keldor
