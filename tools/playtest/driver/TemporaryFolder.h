#pragma once

#include <string>
#include <vector>

namespace Keldor {

/// A fresh folder, deleted with all that is in it: a run's data folder, or a test's files.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    /// Creates the folders on the way.
    void Write(const std::string& file, const std::string& bytes) const;
    std::string Read(const std::string& file) const;
    /// The names in a folder below this one, sorted; none if it does not exist.
    std::vector<std::string> List(const std::string& folder) const;

private:
    std::string _path;
};

} // namespace Keldor
