/*
 * Keeps the three save records in memory and moves them to and from their files. Layout names the
 * file and fields of a record once, and its Visit serves both ways: load passes a FieldReader,
 * save a FieldWriter. Data() goes through a Cache that loads on first use, and callers then share
 * that one record. Changes reach the file only through Save().
 */
#include "services/SaveData.h"

#include "engine/core/Runtime.h"
#include "services/SaveFile.h"

namespace Keldor::SaveData {
namespace {

/// Out of any player's reach, and far enough from overflowing when the game adds to it.
constexpr int MaxNumber = 1'000'000'000;
// Count is for what may be zero, Ordinal for days and levels that start at 1, so a saved
// CurrentDay of 0 spoils the record.
constexpr IntLimits Count{0, MaxNumber}, Ordinal{1, MaxNumber};
/// The end of the year 9999.
constexpr double LatestTime = 253'402'300'799;

/// Fills in the fields that the file has, and throws at a value that the game cannot use.
struct FieldReader {
    void operator()(const char* name, bool& value) const { value = fields[name].BoolOr(value); }
    // An int field must be visited with its limits: without them the call would fall to the enum
    // template below.
    void operator()(const char* name, int& value, IntLimits limits) const { value = fields[name].IntOr(value, limits); }
    void operator()(const char* name, double& time) const {
        if (const DataNode field = fields[name]; field.Exists()) {
            // Assigned before it is checked, which does no harm: on a throw, load drops the whole
            // record. NaN fails both comparisons and is refused.
            time = field.Double();
            // Less than the earliest time is harmless, and a debug option leads there.
            field.Require(time >= 2 * PlayerData::EarliestTime && time <= LatestTime, "a time");
        }
    }
    template <class E>
    void operator()(const char* name, E& value) const {
        if (fields[name].Exists())
            value = readEnum<E>(fields[name]);
    }
    template <class E>
    void operator()(const char* name, std::vector<E>& values) const {
        // Without this, saved items would be added behind the defaults, and ManDefault would
        // appear twice in ownedSkinIds. A field that is absent keeps the defaults.
        if (fields[name].Exists())
            values.clear();
        for (const DataNode& item : fields[name].Items())
            values.push_back(readEnum<E>(item));
    }

    template <class E>
    static E readEnum(const DataNode& node) {
        // An enum class has int beneath it, so casting an unknown number is defined, and the name
        // check then refuses it. FRewardType runs from 0 to 7, so 8 is refused.
        const auto value = static_cast<E>(node.Int());
        node.Require(!EnumName(value).empty(), "a known number");
        return value;
    }

    const DataNode& fields;
};

struct FieldWriter {
    void operator()(const char* name, bool value) const { fields.SetBool(name, value); }
    // The limits are not applied here: a number outside them is written, and refused when it is
    // next read.
    void operator()(const char* name, int value, IntLimits) const { fields.SetInt(name, value); }
    void operator()(const char* name, double time) const { fields.SetDouble(name, time); }
    template <class E>
    void operator()(const char* name, E value) const {
        fields.SetInt(name, static_cast<int>(value));
    }
    template <class E>
    void operator()(const char* name, const std::vector<E>& values) const {
        std::vector<int> numbers;
        for (const E value : values)
            numbers.push_back(static_cast<int>(value));
        fields.SetInts(name, numbers);
    }

    DataWriter& fields;
};

/// A record's file, and its fields under the names that they have there.
template <class Record>
struct Layout;

template <>
struct Layout<PlayerData> {
    static constexpr SaveFile File{PlayerData::DataName, "PlayerData"};
    // `data` is const when saving and not when loading, hence the auto. The strings are the keys
    // in existing files: a renamed one is no longer found, and its field falls back to the
    // default. A new field likewise starts from its default in old saves.
    static void Visit(auto& data, auto field) {
        field("CurrentDay", data.currentDay, Ordinal);
        field("WoodCount", data.woodCount, Count);
        field("CottonCount", data.cottonCount, Count);
        field("IsUpgradeUnlocked", data.isUpgradeUnlocked);
        field("IsGardenUnlocked", data.isGardenUnlocked);
        field("IsBonfireUnlocked", data.isBonfireUnlocked);
        field("UpgradeHouseLevel", data.upgradeHouseLevel, Ordinal);
        field("UpgradeDecoLevel", data.upgradeDecoLevel, Ordinal);
        field("RabbitCount", data.rabbitCount, Count);
        field("CockCount", data.cockCount, Count);
        field("CrabCount", data.crabCount, Count);
        field("DogCount", data.dogCount, Count);
        field("HarvestTime", data.harvestTime);
        field("IsGardenPlantGrowth", data.isGardenPlantGrowth);
        // Count, not Ordinal, since 0 is the default here.
        field("LastChestOpenedDay", data.lastChestOpenedDay, Count);
        field("UnlockedFRewards", data.unlockedFRewards);
    }
};

template <>
struct Layout<SkinData> {
    static constexpr SaveFile File{SkinData::DataName, "SkinData"};
    static void Visit(auto& data, auto field) {
        field("ManSkinId", data.manSkinId);
        field("WomanSkinId", data.womanSkinId);
        field("IsManSelected", data.isManSelected);
        field("OwnedSkinIds", data.ownedSkinIds);
    }
};

template <>
struct Layout<AnalyticsData> {
    static constexpr SaveFile File{AnalyticsData::DataName, "AnalyticsData"};
    static void Visit(auto& data, auto field) {
        field("InterImpressionCount", data.interImpressionCount, Count);
        field("RewardReceiveCount", data.rewardReceiveCount, Count);
    }
};

/// The record stays where it is when it is read again, so that no reference to it dangles.
template <class Record>
struct Cache {
    Record record;
    bool isLoaded = false;
};

template <class Record>
Record load() {
    // Stays at the defaults if there is no file, or if Visit throws inside Read, which catches
    // that and sets the file aside.
    Record loaded;
    Layout<Record>::File.Read([&](const DataNode& fields) {
        // A faulty field leaves all the defaults, not half a record.
        Record stored;
        Layout<Record>::Visit(stored, FieldReader{fields});
        loaded = std::move(stored);
    });
    return loaded;
}

template <class Record>
Record& cached() {
    Cache<Record>& cache = Service<Cache<Record>>();
    // The flag is set and tested in one step. The new record is assigned over the old one, so
    // references held by callers see the new values.
    if (!std::exchange(cache.isLoaded, true))
        cache.record = load<Record>();
    return cache.record;
}

template <class Record>
void forget() {
    // The old values stay in the record until the next Data() overwrites them.
    Service<Cache<Record>>().isLoaded = false;
}

template <class Record>
void save(const Record& record) {
    DataWriter fields;
    Layout<Record>::Visit(record, FieldWriter{fields});
    Layout<Record>::File.Write(fields);
}

} // namespace

PlayerData& PlayerData::Data() {
    return cached<PlayerData>();
}
void PlayerData::Reset() {
    forget<PlayerData>();
}
// Writes the object it is called on, which need not be the cached one; the cache is not touched.
void PlayerData::Save() const {
    save(*this);
}

SkinData& SkinData::Data() {
    return cached<SkinData>();
}
void SkinData::Reset() {
    forget<SkinData>();
}
void SkinData::Save() const {
    save(*this);
}

AnalyticsData& AnalyticsData::Data() {
    return cached<AnalyticsData>();
}
void AnalyticsData::Reset() {
    forget<AnalyticsData>();
}
void AnalyticsData::Save() const {
    save(*this);
}

} // namespace Keldor::SaveData
