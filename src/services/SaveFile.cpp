/*
 * Wraps a record's fields for the file store and unwraps them again. Write puts the type and the
 * fields into CBOR behind a flag byte, and Read has decode check all three before the callback
 * gets the fields.
 */
#include "services/SaveFile.h"

#include "engine/core/Log.h"
#include "platform/FileStore.h"

namespace Keldor::SaveData {
namespace {

/// Neither enciphered nor compressed.
constexpr char PlainFlag = 0;

DataNode decode(std::string_view bytes, const SaveFile& file) {
    if (!bytes.starts_with(PlainFlag))
        throw DataError(fmt::format("{}: expected the flag byte 0", file.key));
    const DataNode root = DataNode::ParseCbor(bytes.substr(1), file.key);
    root["type"].Require(root["type"].String() == file.type, file.type);
    // Without this check, a file lacking its fields would pass for a record of defaults.
    root["fields"].Require(root["fields"].Exists(), "an object");
    return root["fields"];
}

} // namespace

void SaveFile::Read(const std::function<void(const DataNode&)>& read) const {
    FileStore& store = FileStore::Current();
    try {
        if (const std::optional<std::string> bytes = store.Read(key))
            read(decode(*bytes, *this));
    } catch (const std::exception& error) {
        Log::Error("A save is unreadable and is set aside; the defaults are used. {}", error.what());
        // Setting aside may fail as well, and here no try block is around it.
        Guarded([&] { store.SetAside(key); });
    }
}

void SaveFile::Write(const DataWriter& fields) const {
    try {
        // PlainFlag is a char, so + puts one zero byte before the string.
        FileStore::Current().Write(key, PlainFlag +
                                            DataWriter().SetString("type", type).SetObject("fields", fields).ToCbor());
    } catch (const std::exception& error) {
        Log::Error("Saving {} failed. {}", key, error.what());
    }
}

} // namespace Keldor::SaveData
