#pragma once

#include "engine/data/DataNode.h"

#include <functional>

namespace Keldor::SaveData {

/// One key of the file store: a zero flag byte, then the CBOR of {"type": …, "fields": {…}}. Nothing here throws.
struct SaveFile {
    /// Hands the fields to `read`, if there is a file. If that cannot be read, or `read` throws, the error is logged
    /// and the file is set aside, so that the next save does not destroy it.
    void Read(const std::function<void(const DataNode& fields)>& read) const;
    /// A failure is logged, and leaves the old file whole.
    void Write(const DataWriter& fields) const;

    const char* key;
    const char* type;
};

} // namespace Keldor::SaveData
