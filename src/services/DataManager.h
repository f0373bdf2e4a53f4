#pragma once

#include "engine/data/DataNode.h"

#include <optional>

namespace Keldor {

/// The order of the days.
struct GameData {
    struct DayListData {
        bool operator==(const DayListData&) const = default;

        /// Of a day asset under Days/.
        std::string name;
        /// Played once, and left out when the list repeats.
        bool isOneTime = false;
    };

    /// From a text resource. Throws a DataError when that is missing or faulty.
    static GameData ParseGameData(std::string_view path, std::string_view defaultPath);
    /// Each line is a name, perhaps with a comma and a number after it: not 0 makes the day one-time. A name that
    /// leads out of its folder is refused. `file` is only for the messages.
    static GameData Parse(std::string_view text, std::string_view file);

    std::vector<DayListData> allDayListData;
};

/// The day list, and the two single values of the save store: each read of those goes to the store, and each write is
/// saved at once.
class DataManager {
public:
    /// Reads the day list on first use.
    static DataManager& Instance();
    const GameData& GetGameData() const { return _gameData; }

    /// The application's version at the first run; empty until then.
    static std::string InstallVersion();
    static void SetInstallVersion(std::string_view version);
    static bool IsHapticOn();
    static void SetHapticOn(bool isOn);

private:
    GameData _gameData = GameData::ParseGameData("GameData", "GameData");
};

namespace Util {

/// The asset at `path`, which has no ending: T is std::string for a .txt file, DataNode for a .json file. In place of
/// a missing one it logs an error and gives that at `defaultPath`, unless this is empty.
template <class T>
std::optional<T> LoadResource(std::string_view path, std::string_view defaultPath);

} // namespace Util
} // namespace Keldor
