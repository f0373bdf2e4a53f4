/*
 * Builds the level's data from its node, refusing a rotation that cannot be scaled to unit length.
 */
#include "levels/encounters/statues/StatuesData.h"

#include "engine/data/DataNode.h"

namespace Keldor::Statues {
namespace {

constexpr int QuaternionParts = 4;
constexpr float ShortestRotation = 1e-3f;

} // namespace

Quaternion ReadRotation(const DataNode& node) {
    const std::vector<float> parts = node.Floats({}, QuaternionParts);
    node.Require(parts.size() == QuaternionParts, "four numbers: x, y, z and w");
    const Quaternion rotation{parts[0], parts[1], parts[2], parts[3]};
    // The limit applies to the squared length, so 0, 0, 0, 2 gives 4 and becomes 0, 0, 0, 1, while
    // four zeros, which have no direction to keep, stop here.
    const float lengthSquared =
        rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w;
    node.Require(lengthSquared > ShortestRotation, "a rotation, not four zeros");
    return rotation.Normalized();
}

StatuesData::StatuesData(const DataNode& node)
    : enemyType(node["EnemyType"].Enum<StatuesEnemyType>()),
      position(node["Position"].AsVector3()),
      rotatoin(ReadRotation(node["Rotatoin"])) {}

} // namespace Keldor::Statues
