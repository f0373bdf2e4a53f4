#pragma once

#include "framework/LevelDataBase.h"

namespace Keldor::Mosquito {

enum class InsectKind { Mosquito, Wasp, Bat };

struct InsectClusterSetting {
    /// As many as are sure to find room on the arms.
    static constexpr int MaxInsectCount = 4;

    explicit InsectClusterSetting(const DataNode& node);

    int insectCount;
    InsectKind kind;
    /// Real seconds after the wave before.
    float interval;
};

struct MosquitoData : LevelDataBase {
    explicit MosquitoData(const DataNode& node);

    /// The first entry gives the kind of the single insect that teaches the game; each later one is a wave.
    std::vector<InsectClusterSetting> settings;
};

} // namespace Keldor::Mosquito
