/*
 * Turns analytics events into text for a sink that keeps them in memory, and into JSON for one
 * that appends them to a file. Both calls of the file sink end in append, which makes the folder,
 * moves a full file out of the way and opens the current one anew for each line.
 */
#include "platform/AnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/data/DataNode.h"
#include "platform/Plug.h"

#include <filesystem>
#include <fstream>

namespace Keldor {

std::string AnalyticsParameter::ToString() const {
    return std::visit([this](const auto& plain) { return fmt::format("{}:{}", name, plain); }, value);
}

std::string AnalyticsEvent::ParametersText() const {
    std::string text;
    for (const AnalyticsParameter& parameter : parameters)
        text += (text.empty() ? "" : ",") + parameter.ToString();
    return text;
}

AnalyticsSink& AnalyticsSink::Current() {
    return PluggedOr<AnalyticsSink, RecordingAnalytics>();
}

std::vector<std::string> RecordingAnalytics::Lines() const {
    std::vector<std::string> lines;
    for (const AnalyticsEvent& event : events)
        lines.push_back(event.parameters.empty() ? event.name : event.name + " " + event.ParametersText());
    return lines;
}

void AnalyticsFile::LogEvent(const AnalyticsEvent& event) {
    DataWriter parameters;
    for (const auto& [name, value] : event.parameters) {
        if (const auto* text = std::get_if<std::string>(&value))
            parameters.SetString(name, *text);
        else
            parameters.SetInt(name, std::get<long long>(value));
    }
    append(DataWriter().SetString("event", event.name).SetObject("params", parameters).ToJson());
}

void AnalyticsFile::SetUserProperty(const std::string& name, const std::string& value) {
    append(DataWriter().SetString("property", name).SetString("value", value).ToJson());
}

void AnalyticsFile::append(const std::string& json) {
    namespace fs = std::filesystem;
    constexpr std::uintmax_t MaxSize = 1 << 20;
    const fs::path folder = _folder, path = folder / "analytics.jsonl";
    const std::string line = json + '\n';

    std::error_code error;
    fs::create_directories(folder, error);
    // A missing file sets the error, and then its size is not used. The new line counts too:
    // 1,048,500 bytes and a line of 100 come to more than 1,048,576, so the file is renamed first
    // and the line starts a new one.
    if (const std::uintmax_t size = fs::file_size(path, error); !error && size + line.size() > MaxSize)
        fs::rename(path, folder / "analytics.1.jsonl", error);
    std::ofstream file(path, std::ios::app | std::ios::binary);
    // Flushing makes a failed write show here and not when the file closes. Only the first failure
    // of this sink is logged.
    if (!(file << line << std::flush) && !std::exchange(_hasWarned, true))
        Log::Warning("Cannot write {}", path.string());
}

} // namespace Keldor
