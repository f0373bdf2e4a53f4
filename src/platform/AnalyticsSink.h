#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Keldor {

struct AnalyticsParameter {
    /// As "name:value".
    std::string ToString() const;

    std::string name;
    std::variant<std::string, long long> value;
};

struct AnalyticsEvent {
    /// As "day:4,inter:3".
    std::string ParametersText() const;

    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

/// Where analytics go.
class AnalyticsSink {
public:
    static AnalyticsSink& Current();
    virtual ~AnalyticsSink() = default;

    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// The sink unless another is plugged in: tests read `Service<RecordingAnalytics>()`.
struct RecordingAnalytics : AnalyticsSink {
    void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
    /// Each event as "day_start day:4", or as its name alone.
    std::vector<std::string> Lines() const;

    std::vector<AnalyticsEvent> events;
    std::map<std::string, std::string> properties;
};

/// Appends a line of JSON for each call to analytics.jsonl. At 1 MiB that becomes analytics.1.jsonl, in place of the
/// one before. Nothing leaves the machine.
class AnalyticsFile : public AnalyticsSink {
public:
    explicit AnalyticsFile(std::string dataFolder) : _folder(std::move(dataFolder)) {}

    void LogEvent(const AnalyticsEvent& event) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void append(const std::string& json);

    std::string _folder;
    bool _hasWarned = false;
};

} // namespace Keldor
