#pragma once

#include "framework/LevelDataBase.h"

namespace Keldor::RockThrow {

enum class FruitType { Coconut, BananaGorilla, Beehive, Banana, CoconutBat };

/// Where one target hangs, in the space of the fruits' parent.
struct FruitData : Placement {
    explicit FruitData(const DataNode& node);
};

struct RockThrowData : LevelDataBase {
    /// The hits that win the plain way.
    static constexpr int HitsToWin = 3;

    explicit RockThrowData(const DataNode& node);

    bool HasBananas() const { return fruitType == FruitType::Banana || fruitType == FruitType::BananaGorilla; }
    bool HasCoconuts() const { return fruitType == FruitType::Coconut || fruitType == FruitType::CoconutBat; }
    /// The most hits that can be counted: every fruit after the gorilla's first banana is locked, and the hive is the
    /// only target of its kind.
    int CountableHits() const;

    FruitType fruitType;
    std::vector<FruitData> allFruits;
};

} // namespace Keldor::RockThrow
