#pragma once

#include "engine/async/Subject.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class MeshRenderer;
}

namespace Keldor::GardenPlant {

/// The seed pack in the hand, and the seeds that it sows.
class SeedsController : public Component {
public:
    struct Definition {
        /// The pack's local Euler angles while it pours, and while it rests.
        Vector3 seedPackDropRotation, seedPackIdleRotation;
        /// Copied under `seedParent` for each seed.
        Ref<SceneObject> seedTemplate, seedParent;
        Ref<SceneObject> seedPack;
    };

    explicit SeedsController(Definition definition) : _definition(definition) {}

    SceneObject& Pack() const { return *_definition.seedPack; }
    void SetIdle();
    void SetDroppingSeeds();
    /// Puts the controller and the pack at that world position.
    void SetPosition(Vector3 position);
    /// Scattered a little behind and beside the controller's position.
    void SpawnSeeds(int count);

private:
    Definition _definition;
};

/// A seed, which stays where it first lands on the dirt.
class SeedController : public Component {
public:
    SeedController() = default;

    void OnCollisionEnter(const Collision& collision) override;

private:
    bool _collided = false;
};

/// A marked spot on the plot, which takes three sowings.
class GardenPlantCheckpointController : public Component {
public:
    static constexpr int ClearSeedCount = 3;
    /// The colour goes this many sowings' worth of the way per sowing, until the last, which completes it.
    static constexpr float ColorSteps = 4.5f;

    struct Definition {
        Ref<MeshRenderer> sprite;
        Ref<Collider> collider;
        Color startColor, endColor;
    };

    explicit GardenPlantCheckpointController(Definition definition) : _definition(definition) {}

    Observable<> OnSeedingComplete() const { return _onSeedingComplete.AsObservable(); }
    int SeedCount() const { return _seedCount; }

    void Show();
    /// One sowing over the spot.
    void OnSeedEnter();

    void OnCreate() override;

private:
    void setColor(Color color);

    Definition _definition;
    Subject<> _onSeedingComplete;
    int _seedCount = 0;
};

} // namespace Keldor::GardenPlant
