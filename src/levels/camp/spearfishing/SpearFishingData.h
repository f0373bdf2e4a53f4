#pragma once

#include "engine/math/Vector3.h"
#include "framework/LevelDataBase.h"
#include "levels/camp/spearfishing/FishType.h"

#include <vector>

namespace Keldor {

/// One spear fishing level: how many fish to catch, or the shark.
struct SpearFishingData : LevelDataBase {
    /// There are as many catch marks on the screen.
    static constexpr int MaxCatchCount = 5;

    explicit SpearFishingData(const DataNode& node);

    /// Fish to spear, 1 to MaxCatchCount.
    int CatchCount = 1;
    /// Whether missed throws carry the castaway further out.
    bool CanMoveForward = false;
    /// The first-person camera's local pose; the rotation in Euler degrees.
    Vector3 PlayerPosition, PlayerRotation;
    /// The whole range of the aim's yaw, in degrees, centred on the starting yaw.
    float DegreesOfFreedom = 40;
    /// No fish swim; a speared shark swims up to the castaway.
    bool SharkLevel = false;
    /// The kinds of fish that swim: at least one, unless it is the shark's level.
    std::vector<FishType> fishTypes;
};

} // namespace Keldor
