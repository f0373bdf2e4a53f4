/*
 * Keeps each save in a file of its own and replaces it whole, so that a failed write leaves the
 * old one in place. Write fills and syncs a temporary file, renames it over the save and then
 * syncs the folder, and that order is what protects the old bytes. Failures reported through errno
 * become exceptions in check, and Read tries again after them. SetAside moves a damaged save to
 * another folder, and remembers the key while that has not succeeded.
 */
#include "platform/DiskFileStore.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sodium.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Keldor {
namespace {

namespace fs = std::filesystem;

/// A passing fault must not make a sound save count as damaged.
constexpr int ReadAttempts = 3;
/// A thousand times any save.
constexpr std::size_t MaxFileSize = 1 << 20;

long check(long result, const char* action, const std::string& path) {
    // The error number is copied first, because building the message could change errno.
    if (const int error = errno; result < 0)
        throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, path));
    return result;
}

class OpenFile {
public:
    OpenFile(FileCalls& calls, const std::string& path, int flags)
        : _calls(calls), _file(static_cast<int>(check(calls.Open(path, flags), "open", path))) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (_file >= 0)
            Close();
    }

    int Descriptor() const { return _file; }
    // The descriptor is forgotten before the result is known, so that the destructor does not
    // close the same number again after a failed close.
    int Close() { return _calls.Close(std::exchange(_file, -1)); }

private:
    FileCalls& _calls;
    int _file;
};

// Gives 64 hex digits for a key of any length, so one that contains a slash still makes a single
// file name.
std::string digestOf(const std::string& key) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    char hex[2 * sizeof digest + 1];
    return sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
}

std::string freePathLike(const std::string& path) {
    std::string candidate = path;
    // With "a" and "a.2" taken, the result is "a.3".
    for (int number = 2; fs::exists(candidate); ++number)
        candidate = fmt::format("{}.{}", path, number);
    return candidate;
}

} // namespace

int FileCalls::MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Puts the outcome in the form of the system calls, -1 with errno, which check expects.
    errno = error.value();
    return error ? -1 : 0;
}
int FileCalls::Open(const std::string& path, int flags) {
    // The permissions matter only when the call creates the file, which then belongs to its user
    // alone.
    return ::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
}
long FileCalls::Read(int file, char* buffer, std::size_t size) {
    return ::read(file, buffer, size);
}
long FileCalls::Write(int file, const char* bytes, std::size_t size) {
    return ::write(file, bytes, size);
}
int FileCalls::Sync(int file) {
    return ::fsync(file);
}
int FileCalls::Close(int file) {
    return ::close(file);
}
int FileCalls::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

DiskFileStore::DiskFileStore(const std::string& dataFolder, std::shared_ptr<FileCalls> calls)
    : _folder(fs::path(dataFolder) / "serialize_data"),
      _damagedFolder(fs::path(dataFolder) / "damaged_saves"),
      _calls(std::move(calls)) {}

std::string DiskFileStore::PathOf(const std::string& key) const {
    return _folder + "/" + digestOf(key);
}

std::optional<std::string> DiskFileStore::Read(const std::string& key) {
    for (int attempt = 1;; ++attempt) {
        try {
            return readFile(PathOf(key));
        } catch (const std::system_error& error) {
            // An absent file or folder is an answer and not a fault, so it is not tried again.
            if (error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory)
                return std::nullopt;
            if (attempt == ReadAttempts)
                throw;
        }
    }
}

void DiskFileStore::Write(const std::string& key, const std::string& bytes) {
    // A damaged save that is still in place would be overwritten below. If it cannot be moved this
    // time either, the exception ends the write before it touches anything.
    if (_keysToSetAside.contains(key))
        SetAside(key);
    makeFolder(_folder);
    const std::string path = PathOf(key), temporary = path + ".tmp";
    // After a successful rename nothing is left under this name, and the unlink has no effect.
    const Finally removeLeftover([&] { ::unlink(temporary.c_str()); });
    writeFile(temporary, bytes);
    check(_calls->Rename(temporary, path), "replace", path);
    syncFolder(_folder);
}

void DiskFileStore::SetAside(const std::string& key) {
    // Noted before the first step that can fail and erased after the last, so that an exception in
    // between leaves the key marked.
    _keysToSetAside.insert(key);
    makeFolder(_damagedFolder);
    const std::string target = freePathLike(_damagedFolder + "/" + digestOf(key));
    // The target folder has just been made, so ENOENT means that there is no save to move. After a
    // successful rename errno may be a leftover, but the result is then 0 and passes check.
    if (const int result = _calls->Rename(PathOf(key), target); errno != ENOENT)
        check(result, "move a damaged save to", target);
    _keysToSetAside.erase(key);
}

void DiskFileStore::DeleteAll() {
    // Saves that were set aside lie in the other folder and stay. If this throws, the marked keys
    // stay too.
    fs::remove_all(_folder);
    _keysToSetAside.clear();
}

std::string DiskFileStore::readFile(const std::string& path) {
    const OpenFile file(*_calls, path, O_RDONLY);
    std::string bytes;
    char buffer[4096];
    // A read may bring fewer bytes than the buffer holds; only 0 marks the end.
    while (const long count = check(_calls->Read(file.Descriptor(), buffer, sizeof buffer), "read", path)) {
        bytes.append(buffer, count);
        if (bytes.size() > MaxFileSize)
            throw std::system_error(std::make_error_code(std::errc::file_too_large), path);
    }
    return bytes;
}

void DiskFileStore::writeFile(const std::string& path, std::string_view bytes) {
    OpenFile file(*_calls, path, O_WRONLY | O_CREAT | O_TRUNC);
    // A write may take only a part: if 4,096 of 10,000 bytes are taken, the next round offers the
    // remaining 5,904.
    while (!bytes.empty())
        bytes.remove_prefix(check(_calls->Write(file.Descriptor(), bytes.data(), bytes.size()), "write", path));
    check(_calls->Sync(file.Descriptor()), "sync", path);
    // Closed here because the destructor would ignore a failure, and Write must not rename a file
    // that failed to close.
    check(file.Close(), "close", path);
}

void DiskFileStore::makeFolder(const std::string& path) {
    check(_calls->MakeFolder(path), "create", path);
}

void DiskFileStore::syncFolder(const std::string& path) {
    const OpenFile folder(*_calls, path, O_RDONLY | O_DIRECTORY);
    check(_calls->Sync(folder.Descriptor()), "sync", path);
}

} // namespace Keldor
