/*
 * Reads the day list from a text asset and keeps two single values in save files. ParseGameData
 * loads the text through Util::LoadResource, and Parse splits it into lines that parseLine turns
 * into entries; one faulty line throws and no list is made. The install version and the haptic
 * setting bypass the day list: their static methods go straight to a SaveFile each.
 */
#include "services/DataManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "services/SaveFile.h"

#include <charconv>

namespace Keldor {
namespace {

// The second string is the type stored in the file and checked on reading. Changing it would make
// existing files count as unreadable.
constexpr SaveData::SaveFile InstallVersionFile{"install_version", "String"}, IsHapticOnFile{"is_haptic_on", "Boolean"};
constexpr const char* SingleField = "Value";

// Gives a view into the same text, so that must outlive the result. '\r' is in the set because
// lines are cut at '\n' only, which leaves it at the end of CRLF lines.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\r\v\f";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
}

// Gives one part more than there are separators, and keeps empty ones: "a,,b" gives "a", "" and
// "b". Even an empty text gives one part, so parts[0] exists in parseLine.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

// std::from_chars takes no plus sign, so one is removed first; "+-5" keeps its plus and is
// refused. The check of `end` refuses "12x", and empty or overflowing input sets `error`.
std::optional<int> parseInteger(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Only a whole step of ".." counts, so "a..b" passes.
bool leavesItsFolder(std::string_view name) {
    for (const std::string_view step : split(name, '/'))
        if (step == "..")
            return true;
    return name.starts_with('/') || name.find('\0') != name.npos;
}

GameData::DayListData parseLine(std::string_view line, std::string_view file, int lineNumber) {
    const auto fault = [&](std::string_view expected) {
        return DataError(fmt::format("{}: line {}: expected {}, found \"{}\"", file, lineNumber, expected, line));
    };
    const std::vector<std::string_view> parts = split(line, ',');
    const std::string_view name = trimmed(parts[0]);
    if (leavesItsFolder(name))
        throw fault("the name of a day inside the assets folder");
    // "Day3" alone gives 0, "Day3, 1" makes the day one-time, and "Day3," is a fault because the
    // part after the comma is empty. Parts after the second are ignored.
    const std::optional<int> oneTime = parts.size() > 1 ? parseInteger(trimmed(parts[1])) : 0;
    if (!oneTime)
        throw fault("a whole number after the comma");
    return {.name = std::string(name), .isOneTime = *oneTime != 0};
}

template <class T>
std::optional<T> loadAsset(std::string_view path) {
    if constexpr (std::is_same_v<T, DataNode>) {
        const std::string file = fmt::format("{}.json", path);
        const std::optional<std::string> text = Resources::ReadFile(file);
        return text ? std::optional(DataNode::Parse(*text, file)) : std::nullopt;
    } else {
        return Resources::ReadFile(fmt::format("{}.txt", path));
    }
}

} // namespace

template <class T>
std::optional<T> Util::LoadResource(std::string_view path, std::string_view defaultPath) {
    // With an empty default path, a missing asset gives nullopt without a log line.
    if (std::optional<T> asset = loadAsset<T>(path); asset || defaultPath.empty())
        return asset;
    Log::Error("Data not found. path={}. Loaded default data.", path);
    return loadAsset<T>(defaultPath);
}

// The template's body is in this source file, so other files can link only to these two types; a
// new T needs its own line here.
template std::optional<std::string> Util::LoadResource(std::string_view, std::string_view);
template std::optional<DataNode> Util::LoadResource(std::string_view, std::string_view);

GameData GameData::ParseGameData(std::string_view path, std::string_view defaultPath) {
    const std::optional<std::string> text = Util::LoadResource<std::string>(path, defaultPath);
    if (!text) {
        Log::Error("The assets folder has no {}.txt.", path);
        throw DataError(fmt::format("DayData not found. path={}", path));
    }
    return Parse(*text, fmt::format("{}.txt", path));
}

GameData GameData::Parse(std::string_view text, std::string_view file) {
    // The mark is not in the white space that trimmed removes, so it would become part of the
    // first day's name.
    if (constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF"; text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    GameData data;
    int lineNumber = 0;
    for (const std::string_view piece : split(text, '\n')) {
        // Blank lines are counted too, so that the number in a message matches the text file.
        ++lineNumber;
        if (const std::string_view line = trimmed(piece); !line.empty())
            data.allDayListData.push_back(parseLine(line, file, lineNumber));
    }
    return data;
}

DataManager& DataManager::Instance() {
    return Service<DataManager>();
}

std::string DataManager::InstallVersion() {
    std::string version;
    InstallVersionFile.Read([&](const DataNode& fields) { version = fields[SingleField].StringOr(""); });
    return version;
}

void DataManager::SetInstallVersion(std::string_view version) {
    InstallVersionFile.Write(DataWriter().SetString(SingleField, version));
}

bool DataManager::IsHapticOn() {
    // Stays true when there is no file, the field is absent or the read fails.
    bool isOn = true;
    IsHapticOnFile.Read([&](const DataNode& fields) { isOn = fields[SingleField].BoolOr(isOn); });
    return isOn;
}

void DataManager::SetHapticOn(bool isOn) {
    IsHapticOnFile.Write(DataWriter().SetBool(SingleField, isOn));
}

} // namespace Keldor
