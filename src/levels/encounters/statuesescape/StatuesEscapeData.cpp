#include "levels/encounters/statuesescape/StatuesEscapeData.h"

#include "engine/data/DataNode.h"
#include "levels/encounters/statues/StatuesData.h"

namespace Keldor {
namespace {

/// A pass of some twenty units takes from half a second to forty.
constexpr FloatLimits PassSpeed{0.5f, 40, "units a second"};
/// A bird's lane, at the start and at the end of its pass: the castaway reaches 1.5 either way, and a lane further off
/// would lengthen the pass, and so its time, without end.
constexpr FloatLimits Lane{-10, 10, "units"};
/// The last bird still sets off within half a minute of the start.
constexpr FloatLimits StartDelay{0, 30, "seconds"};

} // namespace

StatuesEscapeData::Setting::Setting(const DataNode& node)
    : isFromSky(node["IsFromSky"].BoolOr(true)),
      moveSpeed(node["MoveSpeed"].FloatOr(10, PassSpeed)),
      delay(node["Delay"].FloatOr(0, StartDelay)),
      initialPositionX(node["InitialPositionX"].FloatOr(0, Lane)),
      attackPositionX(node["AttackPositionX"].FloatOr(0, Lane)) {}

StatuesEscapeData::StatuesEscapeData(const DataNode& node)
    : enemyType(node["EnemyType"].Enum<StatuesEscape::StatuesEnemyType>()),
      enemySettings(node["EnemySettings"].List<Setting>()),
      position(node["Position"].AsVector3()),
      rotatoin(Statues::ReadRotation(node["Rotatoin"])) {}

} // namespace Keldor
