/*
 * Keeps a uniquely named folder below the system's temporary one for as long as the object lives,
 * and resolves file names against it.
 */
#include "playtest/driver/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Keldor {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "keldor-XXXXXX") {
    // Replaces the X's within the string itself, so from here on `_path` is the real name.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("A temporary folder cannot be made. path=" + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw for a failed removal, which would end the
    // program from a destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& file, const std::string& bytes) const {
    const fs::path path = fs::path(_path) / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TemporaryFolder::Read(const std::string& file) const {
    std::ifstream stream(fs::path(_path) / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> TemporaryFolder::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(_path) / folder, ignored))
        names.push_back(entry.path().filename());
    // The file system lists names in no fixed order.
    std::ranges::sort(names);
    return names;
}

} // namespace Keldor
