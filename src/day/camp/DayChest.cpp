/*
 * Shows a chest on every fifth day until that day's chest has been opened, and plays its opening.
 * HomeController sets the tap handler, pays the wood and records the day, so opening the chest
 * here changes no player data.
 */
#include "day/camp/DayChest.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Pointer.h"
#include "framework/AnimatorExtensions.h"
#include "services/SaveData.h"

namespace Keldor::Day {
namespace {

constexpr int DaysBetweenChests = 5;
constexpr float TreasureHeight = 0.5f;

} // namespace

void DayChest::OnCreate() {
    _definition.eventTrigger->OnClick().Subscribe(*this, [this](const PointerEvent&) {
        if (_onClick)
            _onClick();
    });
    Hide();
}

// Day 10 passes, since 10 % 5 is 0, and day 12 does not; once 10 is recorded as the last opened
// day, it fails too.
bool DayChest::ShouldShow(int day) const {
    return day % DaysBetweenChests == 0 && day != SaveData::PlayerData::Data().lastChestOpenedDay;
}

void DayChest::ShowOrHideIfNeed(int day) {
    if (!ShouldShow(day)) {
        Hide();
        return;
    }
    // The same component serves later chest days, so the previous opening has to be forgotten.
    _isOpened = false;
    GetObject().SetActive(true);
    _definition.particle->Play();
    _definition.animator->Play("Idle");
    _definition.playSprite->SetActive(true);
}

void DayChest::Hide() {
    GetObject().SetActive(false);
}

Task<> DayChest::PlayOpenAsync() {
    _definition.playSprite->SetActive(false);
    co_await AnimatorExtensions::PlayAsync(_definition.animator, "Open", 0, 0, DestroyToken());
    _definition.particle->Stop();
    _isOpened = true;
}

Vector3 DayChest::GetTreasurePosition() const {
    return GetTransform().Position() + Vector3::Up * TreasureHeight;
}

} // namespace Keldor::Day
