#include "levels/camp/spearfishing/FishSpawner.h"

#include "engine/core/Random.h"
#include "engine/spline/Spline.h"

#include <algorithm>
#include <stdexcept>

namespace Keldor::SpearFishing {
namespace {

/// Where the first fish of a forward path starts, as a share of its length.
constexpr float ForwardStart = 0.05f;
/// The greatest random start of a backward fish, before its place in the row.
constexpr float BackwardJitter = 0.01f;
/// How often a forward fish has a faster twin beside it.
constexpr float TwinChance = 0.1f;
/// A twin swims this far to the right of the path, and up to TwinSpread further.
constexpr float TwinSide = 1.1f, TwinSpread = 0.5f, TwinSpeed = 2;
/// A fish swims up to this far below its path.
constexpr float DepthSpread = 0.5f;

bool lists(const std::vector<FishType>& types, FishType type) {
    return std::ranges::find(types, type) != types.end();
}

} // namespace

void FishSpawner::Init(const std::vector<FishType>& fishTypes) {
    if (fishTypes.empty())
        throw std::invalid_argument("A school needs at least one kind of fish.");
    _fishTypes = fishTypes;
    _fishTemplates.clear();
    if (lists(fishTypes, FishType::Trout))
        _fishTemplates.push_back(&_parts.troutTemplate);
    if (lists(fishTypes, FishType::Catfish))
        _fishTemplates.push_back(&_parts.catfishTemplate);
    if (lists(fishTypes, FishType::Perch))
        _fishTemplates.push_back(&_parts.perchTemplate);
    // A spline is valid from the moment it is made, so the positions along the paths need no rebuilding here.

    for (int i = 0; i < StartForwardSpawnCount; ++i) {
        Spline& spline = *_parts.forwardSplines[_forwardSplineCounter++ % _parts.forwardSplines.size()];
        const float start = i * SpawnSpacing + ForwardStart;
        FishController& fish = spawn(spline);
        SplineFollower& follower = fish.GetSplineFollower();
        follower.SetStartPosition(start);
        const float side = Random::Value();
        follower.SetOffset({-side, -DepthSpread * Random::Value()});
        fish.GetObject().SetActive(true);
        if (Random::Value() > 1 - TwinChance) {
            FishController& twin = spawn(spline);
            SplineFollower& twinFollower = twin.GetSplineFollower();
            twinFollower.SetStartPosition(start);
            twinFollower.SetOffset({TwinSide + TwinSpread * Random::Value(), 0});
            twinFollower.SetSpeed(TwinSpeed);
            twin.GetObject().SetActive(true);
        }
    }
    for (int j = 1; j < StartBackwardSpawnCount; ++j) {
        Spline& spline = *_parts.backwardSplines[_backwardSplineCounter++ % _parts.backwardSplines.size()];
        FishController& fish = spawn(spline);
        SplineFollower& follower = fish.GetSplineFollower();
        follower.SetDirection(SplineFollower::Direction::Backward);
        follower.SetStartPosition(Random::Range(0, BackwardJitter) + j * SpawnSpacing);
        const float side = Random::Value();
        follower.SetOffset({side, -DepthSpread * Random::Value()});
        fish.GetObject().SetActive(true);
    }
}

FishController& FishSpawner::spawn(Spline& spline) {
    const Template<FishController>& chosen = *_fishTemplates[Random::Integer(0, std::ssize(_fishTemplates))];
    FishController& fish = Instantiate(chosen, &GetTransform());
    fish.GetSplineFollower().SetSpline(&spline);
    return fish;
}

} // namespace Keldor::SpearFishing
