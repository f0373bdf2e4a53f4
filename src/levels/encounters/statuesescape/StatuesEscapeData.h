#pragma once

#include "framework/LevelDataBase.h"

namespace Keldor::StatuesEscape {

/// Which bird makes every pass.
enum class StatuesEnemyType { Red, Blue };

} // namespace Keldor::StatuesEscape

namespace Keldor {

struct StatuesEscapeData : LevelDataBase {
    /// One bird's pass.
    struct Setting {
        Setting() = default;
        explicit Setting(const DataNode& node);

        /// It starts high up and drops before its pass.
        bool isFromSky = true;
        /// Units a second of its pass; above 0.
        float moveSpeed = 10;
        /// Seconds from the start of the game to its start; not below 0.
        float delay = 0;
        /// Its lane's local x at the start, and at the end of the pass.
        float initialPositionX = 0, attackPositionX = 0;
    };

    explicit StatuesEscapeData(const DataNode& node);

    StatuesEscape::StatuesEnemyType enemyType;
    std::vector<Setting> enemySettings;
    /// The world pose of the playing field.
    Vector3 position;
    Quaternion rotatoin;
};

} // namespace Keldor
