#include "levels/encounters/statuesescape/StatuesEscapeData.h"

#include "engine/data/DataNode.h"
#include "levels/encounters/statues/StatuesData.h"

namespace Keldor {
StatuesEscapeData::Setting::Setting(const DataNode& node)
    : isFromSky(node["IsFromSky"].BoolOr(true)),
      moveSpeed(node["MoveSpeed"].FloatOr(10)),
      delay(node["Delay"].FloatOr(0, {.min = 0})),
      initialPositionX(node["InitialPositionX"].FloatOr(0)),
      attackPositionX(node["AttackPositionX"].FloatOr(0)) {
    node["MoveSpeed"].Require(moveSpeed > 0, "a speed above 0");
}

StatuesEscapeData::StatuesEscapeData(const DataNode& node)
    : enemyType(node["EnemyType"].Enum<StatuesEscape::StatuesEnemyType>()),
      enemySettings(node["EnemySettings"].List<Setting>()),
      position(node["Position"].AsVector3()),
      rotatoin(Statues::ReadRotation(node["Rotatoin"])) {}

} // namespace Keldor
