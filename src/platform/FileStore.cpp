/*
 * Finds the run's file store, and does the reading and setting aside for the one in memory.
 */
#include "platform/FileStore.h"

#include "platform/Plug.h"

namespace Keldor {

FileStore& FileStore::Current() {
    return PluggedOr<FileStore, MemoryFileStore>();
}

std::optional<std::string> MemoryFileStore::Read(const std::string& key) {
    const auto found = files.find(key);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

void MemoryFileStore::SetAside(const std::string& key) {
    // An unknown key yields an empty node, so nothing is added.
    if (auto file = files.extract(key))
        damagedFiles.push_back(std::move(file.mapped()));
}

} // namespace Keldor
