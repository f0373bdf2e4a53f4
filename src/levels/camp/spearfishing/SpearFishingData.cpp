/*
 * Reads a spear fishing level from its data node, with defaults for the optional fields.
 */
#include "levels/camp/spearfishing/SpearFishingData.h"

#include "engine/data/DataNode.h"

namespace Keldor {

SpearFishingData::SpearFishingData(const DataNode& node)
    : CatchCount(node["CatchCount"].Int({1, MaxCatchCount})),
      CanMoveForward(node["CanMoveForward"].BoolOr(false)),
      PlayerPosition(node["PlayerPosition"].AsVector3()),
      PlayerRotation(node["PlayerRotation"].Vector3Or({})),
      DegreesOfFreedom(node["DegreesOfFreedom"].Float({.min = 0, .max = 180})),
      SharkLevel(node["SharkLevel"].BoolOr(false)),
      fishTypes(node["FishTypes"].Exists() ? node["FishTypes"].List<FishType>() : std::vector<FishType>{}) {
    // Checked after the list is read, as it needs both fields: an empty list passes for the
    // shark's level and fails for others.
    node["FishTypes"].Require(SharkLevel || !fishTypes.empty(), "at least one kind of fish");
}

} // namespace Keldor
