#pragma once

/// What the debug panel offers to testers. Each option acts at once on the cached save records.
namespace Keldor::DebugOptions {

void VornDebugger();
/// Loads the active scene again.
void Reload();
/// Loads the loading scene.
void Restart();
/// Deletes every save, and restarts as a fresh install.
void ResetSaveData();
void ResetChest();
void GiveWood();
void GiveCotton();
int Day();
/// Counts from the next day's start or scene load. A number that is no day is brought into range.
void SetDay(int day);

// What these three change of the skins and the garden is not saved.
void UnlockAll();
void ProceedHarvest1min();
void SwitchToWoman();

} // namespace Keldor::DebugOptions
