#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class MeshRenderer;
}

namespace Keldor::Day {

/// The camp's garden plot, and its growth timer, which lives in the player's record and runs on the wall clock.
class GardenController : public Component {
public:
    /// Minutes from watering to ripeness.
    static constexpr float HarvestMins = 5;

    enum class GardenStatus {
        None,
        Prep, ///< Waiting for seeds.
        Small,
        Medium,
        Large, ///< Ripe.
    };

    struct Definition {
        Vector3 smallScale, mediumScale, largeScale;
        Ref<MeshRenderer> dirtRenderer;
        Ref<SceneObject> plantsParent;
        std::vector<Ref<Transform>> allPlants;
        /// Of the soil while something grows, and while it waits for seeds.
        Color dirtColor, grassColor;
    };

    explicit GardenController(Definition definition) : _definition(std::move(definition)) {}

    /// Changes the player's record, and does not save it.
    static void StartGrowth();
    /// Seconds; negative once the plants are ripe. A harvest further off than a whole growth, as after the wall clock
    /// was set back, is first brought back to a growth from now, in the player's record.
    static double GetHarvestRemainTime();
    /// The minutes and seconds of a time in seconds, as "04:05". A negative time reads "00:00".
    static std::string GetHarvestRemainTimeString(double remaining);

    /// The stage that is shown.
    GardenStatus Status() const { return _status; }

    void OnUpdate() override;

private:
    void show(GardenStatus status);
    Vector3 scaleOf(GardenStatus status) const;

    Definition _definition;
    GardenStatus _status = GardenStatus::None;
};

} // namespace Keldor::Day
