#pragma once

#include "platform/FileStore.h"

#include <memory>
#include <set>

namespace Keldor {

/// The system calls behind the store, with their results and errno. Tests override them to make each one fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int MakeFolder(const std::string& path);
    virtual int Open(const std::string& path, int flags);
    virtual long Read(int file, char* buffer, std::size_t size);
    virtual long Write(int file, const char* bytes, std::size_t size);
    virtual int Sync(int file);
    virtual int Close(int file);
    virtual int Rename(const std::string& from, const std::string& to);
};

/// One file for each key in serialize_data/, named by the key's SHA-256 digest. Damaged ones go to damaged_saves/.
class DiskFileStore : public FileStore {
public:
    explicit DiskFileStore(const std::string& dataFolder,
                           std::shared_ptr<FileCalls> calls = std::make_shared<FileCalls>());

    std::optional<std::string> Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& bytes) override;
    /// If the move fails, the key takes no write until it has succeeded.
    void SetAside(const std::string& key) override;
    void DeleteAll() override;

    std::string PathOf(const std::string& key) const;

private:
    std::string readFile(const std::string& path);
    void writeFile(const std::string& path, std::string_view bytes);
    void makeFolder(const std::string& path);
    void syncFolder(const std::string& path);

    std::string _folder, _damagedFolder;
    std::shared_ptr<FileCalls> _calls;
    std::set<std::string> _keysToSetAside;
};

} // namespace Keldor
