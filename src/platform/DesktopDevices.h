#pragma once

#include <string>

namespace Keldor {

/// The user's own folder for this game, made if need be. Throws when there can be none.
std::string DefaultDataFolder();

/// Keeps the saves and the analytics in that folder.
void PlugDataFolder(const std::string& folder);

/// Rumble and the system's browser. Only for the game in its window: tools and tests record instead.
void PlugDesktopDevices();

} // namespace Keldor
