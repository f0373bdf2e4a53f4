#pragma once

#include "levels/camp/spearfishing/FishController.h"

#include <vector>

namespace Keldor {
class Spline;
}

namespace Keldor::SpearFishing {

/// Lays out the school along its paths once, when the level starts: nothing is spawned later. The fish are its
/// children.
class FishSpawner : public Component {
public:
    /// The forward loop places this many fish; the backward one one less than its count, starting at its second place.
    static constexpr int StartForwardSpawnCount = 16, StartBackwardSpawnCount = 12;
    /// Of the way along a path, between two fish that follow each other.
    static constexpr float SpawnSpacing = 0.0625f;

    struct Definition {
        /// Each is a spline follower with a FishController, and switched off.
        Template<FishController> troutTemplate, perchTemplate, catfishTemplate;
        std::vector<Ref<Spline>> forwardSplines, backwardSplines;
    };

    explicit FishSpawner(Definition definition) : _parts(std::move(definition)) {}

    /// The kinds must not be empty.
    void Init(const std::vector<FishType>& fishTypes);

private:
    FishController& spawn(Spline& spline);

    Definition _parts;
    std::vector<const Template<FishController>*> _fishTemplates;
    int _backwardSplineCounter = 0, _forwardSplineCounter = 0;
    std::vector<FishType> _fishTypes;
};

} // namespace Keldor::SpearFishing
