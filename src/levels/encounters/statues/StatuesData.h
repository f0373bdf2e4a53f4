#pragma once

#include "framework/LevelDataBase.h"

namespace Keldor::Statues {

enum class StatuesEnemyType { BirdRed, BirdBlue, Crocodile };

/// Four numbers, x, y, z and w, made of unit length; four zeros are refused.
Quaternion ReadRotation(const DataNode& node);

struct StatuesData : LevelDataBase {
    explicit StatuesData(const DataNode& node);

    /// Which watcher stands guard.
    StatuesEnemyType enemyType;
    /// The world pose of the playing field. The rotation is a quaternion, as x, y, z and w.
    Vector3 position;
    Quaternion rotatoin;
};

} // namespace Keldor::Statues
