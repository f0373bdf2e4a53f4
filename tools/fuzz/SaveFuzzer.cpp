#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/FileStore.h"
#include "services/DataManager.h"
#include "services/SaveData.h"

#include <cstdlib>

namespace Keldor {
namespace {

void require(bool isMet) {
    if (!isMet)
        std::abort();
}

/// Any bytes read either as the defaults, with the file set aside whole, or as a record that survives another save.
template <class Record>
void checkRecord(const std::string& bytes) {
    MemoryFileStore& store = Service<MemoryFileStore>();
    store.damagedFiles.clear();
    store.files[Record::DataName] = bytes;
    const Record first = Record::Data();
    if (!store.damagedFiles.empty())
        return require(first == Record{} && store.damagedFiles.front() == bytes);
    first.Save();
    Record::Reset();
    require(Record::Data() == first && store.damagedFiles.empty());
}

void checkSave(const std::string& bytes) {
    Log::SetSink([](Log::Level, std::string_view) {});
    const Runtime runtime({});
    checkRecord<SaveData::PlayerData>(bytes);
    checkRecord<SaveData::SkinData>(bytes);
    checkRecord<SaveData::AnalyticsData>(bytes);
    Service<MemoryFileStore>().files = {{"install_version", bytes}, {"is_haptic_on", bytes}};
    DataManager::InstallVersion();
    DataManager::IsHapticOn();
}

} // namespace
} // namespace Keldor

/// Give it the files of a serialize_data folder to start from.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Keldor::checkSave({data, size});
    return 0;
}
