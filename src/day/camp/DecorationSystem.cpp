/*
 * Turns the player's record into what stands in the camp, and answers what upgrades cost and where
 * they stand. Refresh applies the whole record and can be repeated; the separate show and hide
 * calls change one part until the next Refresh. Houses replace one another, while decorations add
 * up, with a later one taking the place of an earlier one in its category. Prices and positions go
 * through one lookup that turns a level, counted from 1, into a list entry.
 */
#include "day/camp/DecorationSystem.h"

#include "day/camp/DayChest.h"
#include "day/camp/DecoAnimal.h"
#include "day/camp/GardenController.h"
#include "engine/particles/ParticleSystem.h"
#include "services/SaveData.h"

#include <limits>
#include <map>

namespace Keldor::Day {
namespace {

using SaveData::PlayerData;

constexpr int Unaffordable = std::numeric_limits<int>::max();
/// Metres above the new object.
constexpr float HousePuffHeight = 2, DecoPuffHeight = 1;

// Level 1 gives list[0]; level 0 and levels past the end give null, which the callers turn into
// their own fallback.
template <class Entry>
const Entry* entryOf(const std::vector<Entry>& list, int level) {
    return level >= 1 && level <= static_cast<int>(list.size()) ? &list[level - 1] : nullptr;
}

void playParticles(SceneObject& object) {
    for (ParticleSystem* particles : object.GetComponentsInChildren<ParticleSystem>())
        particles->Play();
}

} // namespace

DayChest& DecorationSystem::GetDayChest() const {
    return *_definition.chest;
}

// Also undoes HideGarden, HideBonfire and HideBonfireFire where the record has the garden or the
// bonfire unlocked.
void DecorationSystem::Refresh() {
    const PlayerData& player = PlayerData::Data();
    ShowHouse(player.upgradeHouseLevel, false);
    ShowDeco(player.upgradeDecoLevel, false);
    ShowGarden();
    startAnimals();
    _definition.bonfire->SetActive(player.isBonfireUnlocked);
    if (player.isBonfireUnlocked)
        playParticles(*_definition.bonfire);
}

SceneObject* DecorationSystem::ShowHouse(int upgradeLevel, bool isWithAnimation) {
    SceneObject* result = nullptr;
    int level = 0;
    for (const HouseData& entry : _definition.houseDataList) {
        // The count has to go up before the unlock check and before entries without an object are
        // skipped, or later houses would answer to the wrong level.
        const bool isShown = ++level == upgradeLevel && PlayerData::Data().isUpgradeUnlocked;
        if (!entry.house)
            continue;
        entry.house->SetActive(isShown);
        if (isShown)
            result = &*entry.house;
    }
    if (isWithAnimation && result)
        puffOver(*result, HousePuffHeight);
    return result;
}

SceneObject* DecorationSystem::ShowDeco(int upgradeLevel, bool isWithAnimation) {
    // Clamped because it bounds the index below: with 8 entries, level 12 shows all 8. Before the
    // unlock it is 0, which hides every decoration.
    const int shownCount = PlayerData::Data().isUpgradeUnlocked ? Clamp(upgradeLevel, 0, GetDecoMaxLevel()) : 0;
    std::map<DecoCategory, Ref<SceneObject>> latest;
    // Later entries overwrite earlier ones. With the categories Deco1, Deco2, Deco1 and level 3,
    // the third entry replaces the first and the second stays.
    for (int i = 0; i < shownCount; ++i)
        latest[_definition.decoDataList[i].category] = _definition.decoDataList[i].deco;

    for (const DecoData& entry : _definition.decoDataList) {
        if (!entry.deco)
            continue;
        // A category not reached yet yields an empty reference here, which matches no object, so
        // its entries are hidden.
        entry.deco->SetActive(latest[entry.category] == entry.deco);
        if (entry.deco->IsActiveSelf())
            playParticles(*entry.deco);
    }

    // The last entry reached is also the latest of its category, so the object returned is one
    // that the loop has just shown.
    const DecoData* newest = entryOf(_definition.decoDataList, shownCount);
    if (!newest || !newest->deco)
        return nullptr;
    if (isWithAnimation)
        puffOver(*newest->deco, DecoPuffHeight);
    return &*newest->deco;
}

void DecorationSystem::ShowGarden() {
    _definition.garden->GetObject().SetActive(PlayerData::Data().isGardenUnlocked);
}

void DecorationSystem::HideGarden() {
    _definition.garden->GetObject().SetActive(false);
}

void DecorationSystem::HideBonfire() {
    _definition.bonfire->SetActive(false);
}

void DecorationSystem::HideBonfireFire() {
    for (ParticleSystem* particles : _definition.bonfire->GetComponentsInChildren<ParticleSystem>())
        particles->Stop();
}

int DecorationSystem::GetHouseCost(int level) const {
    const HouseData* entry = entryOf(_definition.houseDataList, level);
    return entry ? entry->cost : Unaffordable;
}

int DecorationSystem::GetDecoCost(int level) const {
    const DecoData* entry = entryOf(_definition.decoDataList, level);
    return entry ? entry->cost : Unaffordable;
}

Vector3 DecorationSystem::GetHousePosition(int level) const {
    const HouseData* entry = entryOf(_definition.houseDataList, level);
    return entry && entry->house ? entry->house->GetTransform().Position() : Vector3::Zero;
}

Vector3 DecorationSystem::GetDecoPosition(int level) const {
    const DecoData* entry = entryOf(_definition.decoDataList, level);
    return entry && entry->deco ? entry->deco->GetTransform().Position() : Vector3::Zero;
}

bool DecorationSystem::CanUpgradeHouse() const {
    const PlayerData& player = PlayerData::Data();
    // The cost is looked up at the present level, as it pays for the step to the next. On the last
    // level the first test fails, whatever that entry costs.
    return player.upgradeHouseLevel < GetHouseMaxLevel() && player.woodCount >= GetHouseCost(player.upgradeHouseLevel);
}

bool DecorationSystem::CanUpgradeDeco() const {
    const PlayerData& player = PlayerData::Data();
    return player.upgradeDecoLevel < GetDecoMaxLevel() && player.woodCount >= GetDecoCost(player.upgradeDecoLevel);
}

void DecorationSystem::startAnimals() {
    // Each animal uses up one of the count, so a count of 1 starts the first of a pair and a count
    // above 2 changes nothing more. Animals already started are left alone, and a lower count
    // hides none.
    const auto start = [](int count, std::initializer_list<Ref<Deco::DecoAnimal>> animals) {
        for (const Ref<Deco::DecoAnimal>& animal : animals)
            if (count-- > 0)
                animal->StartIfNeed();
    };
    const PlayerData& player = PlayerData::Data();
    start(player.cockCount, {_definition.cock1, _definition.cock2});
    start(player.rabbitCount, {_definition.rabbit1, _definition.rabbit2});
    start(player.crabCount, {_definition.crab1, _definition.crab2});
    start(player.dogCount, {_definition.dog});
}

// One effect serves houses and decorations alike, so it is moved before it is played.
void DecorationSystem::puffOver(const SceneObject& object, float height) {
    _definition.effect->GetTransform().SetPosition(object.GetTransform().Position() + Vector3::Up * height);
    _definition.effect->Play();
}

} // namespace Keldor::Day
