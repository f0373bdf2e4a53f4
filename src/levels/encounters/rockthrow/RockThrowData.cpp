/*
 * Reads a level's fruit type and target places from its data node, checks them, and works out how
 * many hits can count.
 */
#include "levels/encounters/rockthrow/RockThrowData.h"

#include "engine/data/DataNode.h"

#include <algorithm>

namespace Keldor::RockThrow {

FruitData::FruitData(const DataNode& node)
    : Placement{node["LocalPosition"].AsVector3(), node["LocalRotation"].Vector3Or({}),
                node["LocalScale"].Vector3Or(Vector3::One)} {
    node["LocalScale"].Require(scale.x > 0 && scale.y > 0 && scale.z > 0, "three numbers above 0");
}

RockThrowData::RockThrowData(const DataNode& node) : fruitType(node["FruitType"].Enum<FruitType>()) {
    // Coconut and Banana are won only by counting, so their list asks for three places; the others
    // ask for one.
    const bool isWonByCounting = fruitType == FruitType::Coconut || fruitType == FruitType::Banana;
    allFruits = node["AllFruits"].List<FruitData>(isWonByCounting ? HitsToWin : 1);
    node["AllFruits"].Require(fruitType != FruitType::Beehive || allFruits.size() == 1, "exactly one hive");
}

int RockThrowData::CountableHits() const {
    if (fruitType == FruitType::BananaGorilla || fruitType == FruitType::Beehive)
        return 1;
    // Five places give 3; two give 2.
    return std::min(HitsToWin, static_cast<int>(allFruits.size()));
}

} // namespace Keldor::RockThrow
