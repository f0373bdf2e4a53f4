#include "levels/encounters/statuesescape/StatuesEscapeData.h"

#include "engine/data/DataNode.h"
#include "levels/encounters/statues/StatuesData.h"

namespace Keldor {
namespace {

/// The least speed that still makes a pass.
constexpr float SlowestPass = 1e-3f;

} // namespace

StatuesEscapeData::Setting::Setting(const DataNode& node)
    : isFromSky(node["IsFromSky"].BoolOr(true)),
      moveSpeed(node["MoveSpeed"].FloatOr(10, {.min = SlowestPass})),
      delay(node["Delay"].FloatOr(0, {.min = 0})),
      initialPositionX(node["InitialPositionX"].FloatOr(0)),
      attackPositionX(node["AttackPositionX"].FloatOr(0)) {}

StatuesEscapeData::StatuesEscapeData(const DataNode& node)
    : enemyType(node["EnemyType"].Enum<StatuesEscape::StatuesEnemyType>()),
      enemySettings(node["EnemySettings"].List<Setting>()),
      position(node["Position"].AsVector3()),
      rotatoin(Statues::ReadRotation(node["Rotatoin"])) {}

} // namespace Keldor
