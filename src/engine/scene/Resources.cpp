/*
 * Turns asset paths into files below the runtime's assets folder and reads or lists them; a path
 * that resolve rejects throws, while a missing file or folder gives an empty result.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Keldor::Resources {
namespace {

namespace fs = std::filesystem;

fs::path resolve(std::string_view path) {
    const fs::path relative(path);
    // Joining with a rooted path would replace the assets folder instead of extending it. The ".."
    // test compares whole path elements, so "a/../b" throws but "a..b" passes.
    if (relative.has_root_path() || path.find('\0') != path.npos || std::ranges::find(relative, "..") != relative.end())
        throw std::invalid_argument("The path leaves the assets folder. path=" + std::string(path));
    return Runtime::Current().GetDefinition().assetsFolder / relative;
}

} // namespace

std::optional<std::string> ReadFile(std::string_view path) {
    const fs::path file = resolve(path);
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names;
    std::error_code error;
    // The extension includes its dot: ".txt" matches "a.b.txt" and yields "a.b", while "txt"
    // matches nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(resolve(folder), error))
        if (entry.path().extension() == ending)
            names.push_back(entry.path().stem());
    // Directory iteration has no specified order.
    std::ranges::sort(names);
    return names;
}

} // namespace Keldor::Resources
