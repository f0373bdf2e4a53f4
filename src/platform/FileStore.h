#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Keldor {

/// Bytes by key, kept from run to run. Whatever fails throws.
class FileStore {
public:
    static FileStore& Current();
    virtual ~FileStore() = default;

    /// Nothing for a key that has no file.
    virtual std::optional<std::string> Read(const std::string& key) = 0;
    /// All or nothing: after a failure or a crash the key holds its old bytes or the new ones.
    virtual void Write(const std::string& key, const std::string& bytes) = 0;
    /// Moves a damaged file to where no write will destroy it.
    virtual void SetAside(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
};

/// The store unless another is plugged in. It ends with the run.
struct MemoryFileStore : FileStore {
    std::optional<std::string> Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& bytes) override { files[key] = bytes; }
    void SetAside(const std::string& key) override;
    void DeleteAll() override { files.clear(); }

    std::map<std::string, std::string> files;
    std::vector<std::string> damagedFiles;
};

} // namespace Keldor
