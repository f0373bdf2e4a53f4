#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {
class ParticleSystem;
}
namespace Keldor::Deco {
class DecoAnimal;
}

namespace Keldor::Day {

class DayChest;
class GardenController;

/// A place for a decoration: of the entries of one category, only the latest is shown.
enum class DecoCategory {
    Deco1,
    Deco2,
    Deco3,
    Deco4,
    Deco5,
    Deco6,
    Deco7,
    Deco8,
    Deco9,
    Deco10,
    Deco11,
    Deco12,
    Deco13,
    Deco14,
    Deco15,
    Deco16,
    Deco17,
    Deco18,
    Deco19,
    Deco20,
    Bonfire,
    Garden,
};

struct HouseData {
    /// Wood, for the upgrade from this level to the next.
    int cost = 0;
    Ref<SceneObject> house;
};

struct DecoData {
    /// Wood, for the upgrade from this level to the next.
    int cost = 0;
    DecoCategory category = DecoCategory::Deco1;
    Ref<SceneObject> deco;
};

/// Shows in the camp what the player has earned, and knows the price of every upgrade. Levels count from 1.
class DecorationSystem : public Component {
public:
    struct Definition {
        /// The puff in which an upgrade appears.
        Ref<ParticleSystem> effect;
        std::vector<HouseData> houseDataList;
        std::vector<DecoData> decoDataList;
        Ref<Deco::DecoAnimal> cock1, cock2, rabbit1, rabbit2, crab1, crab2, dog;
        Ref<GardenController> garden;
        Ref<SceneObject> bonfire;
        Ref<DayChest> chest;
    };

    explicit DecorationSystem(Definition definition) : _definition(std::move(definition)) {}

    DayChest& GetDayChest() const;

    /// Shows everything from the player's record.
    void Refresh();
    /// Both give that level's object, or null. Nothing is shown until the upgrades are unlocked.
    SceneObject* ShowHouse(int upgradeLevel, bool isWithAnimation);
    SceneObject* ShowDeco(int upgradeLevel, bool isWithAnimation);
    /// Only if the garden is unlocked.
    void ShowGarden();
    void HideGarden();
    void HideBonfire();
    /// The fire goes out; the wood stays.
    void HideBonfireFire();

    /// Of the upgrade from `level` to the next; the largest int for a level that does not exist.
    int GetHouseCost(int level) const;
    int GetDecoCost(int level) const;
    int GetHouseMaxLevel() const { return static_cast<int>(_definition.houseDataList.size()); }
    int GetDecoMaxLevel() const { return static_cast<int>(_definition.decoDataList.size()); }
    /// Zero for a level that does not exist.
    Vector3 GetHousePosition(int level) const;
    Vector3 GetDecoPosition(int level) const;
    /// There is a next level, and the player has the wood for it.
    bool CanUpgradeHouse() const;
    bool CanUpgradeDeco() const;

private:
    void startAnimals();
    void puffOver(const SceneObject& object, float height);

    Definition _definition;
};

} // namespace Keldor::Day
