/*
 * Derives the garden's stage from the player's record and shows it as soil colour and plant size.
 * Each update computes the stage afresh and touches the scene when it differs from the one shown,
 * so StartGrowth needs to change the record alone. The timer functions are static and work without
 * a garden object.
 */
#include "day/camp/GardenController.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "services/SaveData.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Keldor::Day {
namespace {

using GardenStatus = GardenController::GardenStatus;
using SaveData::PlayerData;

constexpr int SecondsPerMinute = 60, SecondsPerHour = 3600;
// 5 minutes make 300 seconds.
constexpr double GrowthSeconds = GardenController::HarvestMins * SecondsPerMinute;

GardenStatus presentStatus() {
    if (!PlayerData::Data().isGardenPlantGrowth)
        return GardenStatus::Prep;
    const double remaining = GardenController::GetHarvestRemainTime();
    if (remaining <= 0)
        return GardenStatus::Large;
    // Above 150 seconds left the plants are small, from 150 down to just above 0 medium, and from
    // 0 on large, until the growth flag is cleared.
    return remaining <= GrowthSeconds / 2 ? GardenStatus::Medium : GardenStatus::Small;
}

} // namespace

void GardenController::StartGrowth() {
    PlayerData& player = PlayerData::Data();
    player.isGardenPlantGrowth = true;
    player.harvestTime = Time::UtcNow() + GrowthSeconds;
}

double GardenController::GetHarvestRemainTime() {
    PlayerData& player = PlayerData::Data();
    // A wall clock set back leaves the harvest further off than a whole growth, for as long as the clock went back;
    // the plants then ripen a growth from now.
    player.harvestTime = Min(player.harvestTime, Time::UtcNow() + GrowthSeconds);
    return player.harvestTime - Time::UtcNow();
}

std::string GardenController::GetHarvestRemainTimeString(double remaining) {
    // Whole hours are dropped and fractions cut off: 3725.9 becomes 125 and reads "02:05".
    const int seconds = static_cast<int>(std::fmod(Max(remaining, 0), SecondsPerHour));
    return fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

void GardenController::OnUpdate() {
    // The initial None is no result of presentStatus, so the first update shows a stage in any
    // case.
    if (const GardenStatus status = presentStatus(); status != _status)
        show(status);
}

void GardenController::show(GardenStatus status) {
    // Taken first, so that a status without a scale throws before anything has changed.
    const Vector3 scale = scaleOf(status);
    _status = status;
    _definition.dirtRenderer->GetMaterial().color =
        status == GardenStatus::Prep ? _definition.grassColor : _definition.dirtColor;
    // A zero scale stands for no plants: the parent is hidden and the plants keep their last size.
    const bool hasPlants = scale != Vector3::Zero;
    if (hasPlants)
        for (const Ref<Transform>& plant : _definition.allPlants)
            plant->SetLocalScale(scale);
    _definition.plantsParent->SetActive(hasPlants);
}

Vector3 GardenController::scaleOf(GardenStatus status) const {
    switch (status) {
    case GardenStatus::Prep: return Vector3::Zero;
    case GardenStatus::Small: return _definition.smallScale;
    case GardenStatus::Medium: return _definition.mediumScale;
    case GardenStatus::Large: return _definition.largeScale;
    case GardenStatus::None: break;
    }
    throw std::out_of_range("status");
}

} // namespace Keldor::Day
