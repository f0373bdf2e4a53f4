#include "services/DataManager.h"

#include <cstdlib>
#include <filesystem>

/// Any text is either refused with a DataError, or gives only names that stay below Days/.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        for (const auto& day : Keldor::GameData::Parse({data, size}, "GameData.txt").allDayListData)
            if (!(std::filesystem::path("Days") / day.name).lexically_normal().string().starts_with("Days/"))
                std::abort();
    } catch (const Keldor::DataError&) {
    }
    return 0;
}
