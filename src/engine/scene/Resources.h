#pragma once

#include "engine/core/Runtime.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Content by path: templates and generated sprites that the content adds, and the files of the assets folder.
namespace Keldor::Resources {
namespace Detail {

template <class T>
struct Shelf {
    struct Entry {
        std::function<T()> make;
        std::optional<T> value;
    };
    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace Detail

/// Adds a resource that is made on first use and then shared, such as a SpritePtr.
template <class T>
void AddLazy(const std::string& path, std::function<T()> make) {
    Service<Detail::Shelf<T>>().entries[path] = {std::move(make)};
}

/// Adds a resource as it is, such as a Template<>. It is found only under the same T.
template <class T>
void Add(const std::string& path, std::type_identity_t<T> value) {
    Service<Detail::Shelf<T>>().entries[path] = {nullptr, std::move(value)};
}

/// An empty T when nothing of that type has the path.
template <class T>
T Load(std::string_view path) {
    auto& entries = Service<Detail::Shelf<T>>().entries;
    const auto found = entries.find(path);
    if (found == entries.end())
        return {};
    if (!found->second.value)
        found->second.value = found->second.make();
    return *found->second.value;
}

/// The contents of a file below the assets folder; nothing when it cannot be read. A path that leaves the folder
/// throws.
std::optional<std::string> ReadFile(std::string_view path);

/// The names, without their ending, of the files with that ending in a folder of the assets, sorted.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view ending);

} // namespace Keldor::Resources
