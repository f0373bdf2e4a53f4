#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Keldor {

/// Data that cannot be used. The message names the file, the field and what was expected.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Both ends count: `Int({1, 5})`, `Float({.min = 0})`. A refusal states the limits, and the unit when one is given:
/// `Float({0, 10, "seconds"})` refuses 20 as "expected a number of seconds from 0 to 10".
struct IntLimits {
    int min = -__INT_MAX__ - 1, max = __INT_MAX__;
};
struct FloatLimits {
    float min = -__FLT_MAX__, max = __FLT_MAX__;
    const char* unit = nullptr;
};

/// A read-only view of a value in a JSON asset; cheap to copy. A read that does not fit throws a DataError.
///
///     hitCount = node["HitCount"].Int({1, 20});
///     hasWasps = node["HasWasps"].BoolOr(false);
///     waves = node["Waves"].List<Wave>(1);   // Wave is constructed from a DataNode
class DataNode {
public:
    /// Reads a file of the assets folder, such as "Days/First.json".
    static DataNode Load(std::string_view path);
    /// `file` is only for the messages.
    static DataNode Parse(std::string_view json, std::string_view file = "text");
    static DataNode ParseCbor(std::string_view bytes, std::string_view file);

    /// A field of this object. It may be absent, and so are all fields of an absent object.
    DataNode operator[](std::string_view field) const;
    /// False for an absent field and for null. The reads that end in Or give their fallback then.
    bool Exists() const;

    bool Bool() const;
    int Int(IntLimits limits = {}) const;
    float Float(FloatLimits limits = {}) const;
    double Double() const;
    std::string String() const;
    /// [x, y] and [x, y, z].
    Vector2 AsVector2() const;
    Vector3 AsVector3() const;
    /// "RRGGBB".
    Color AsColor() const;
    /// By the value's name.
    template <class E>
    E Enum() const {
        return static_cast<E>(indexAmong(Detail::EnumNames<E>.data(), Detail::EnumLimit));
    }

    bool BoolOr(bool fallback) const { return Exists() ? Bool() : fallback; }
    int IntOr(int fallback, IntLimits limits = {}) const { return Exists() ? Int(limits) : fallback; }
    float FloatOr(float fallback, FloatLimits limits = {}) const { return Exists() ? Float(limits) : fallback; }
    std::string StringOr(std::string fallback) const { return Exists() ? String() : fallback; }
    Vector3 Vector3Or(Vector3 fallback) const { return Exists() ? AsVector3() : fallback; }
    template <class E>
    E EnumOr(E fallback) const {
        return Exists() ? Enum<E>() : fallback;
    }

    /// The items of a list. An absent list is an empty one.
    std::vector<DataNode> Items(int minCount = 0) const;
    std::vector<int> Ints(IntLimits limits = {}, int minCount = 0) const;
    std::vector<float> Floats(FloatLimits limits = {}, int minCount = 0) const;
    /// A list of enumeration values, or of a class that is constructed from a DataNode.
    template <class T>
    std::vector<T> List(int minCount = 0) const {
        std::vector<T> values;
        for (const DataNode& item : Items(minCount)) {
            if constexpr (std::is_enum_v<T>)
                values.push_back(item.Enum<T>());
            else
                values.emplace_back(item);
        }
        return values;
    }

    /// For a loader's own rules: `node["Max"].Require(max >= min, "at least Min")`.
    void Require(bool isMet, std::string_view expected) const;
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    struct Document;
    struct Value;
    DataNode(std::shared_ptr<const Document> document, const void* value, std::string path);
    Value value() const;
    int indexAmong(const std::string_view* names, int count) const;

    std::shared_ptr<const Document> _document;
    /// Into the document; null when absent.
    const void* _value;
    std::string _path;
};

/// Builds an object, field by field in order, to be written as JSON or CBOR.
class DataWriter {
public:
    DataWriter();
    ~DataWriter();

    DataWriter& SetBool(std::string_view field, bool value);
    DataWriter& SetInt(std::string_view field, long long value);
    DataWriter& SetDouble(std::string_view field, double value);
    DataWriter& SetString(std::string_view field, std::string_view value);
    DataWriter& SetInts(std::string_view field, const std::vector<int>& values);
    DataWriter& SetObject(std::string_view field, const DataWriter& object);

    /// On one line.
    std::string ToJson() const;
    std::string ToCbor() const;

private:
    struct Fields;
    std::unique_ptr<Fields> _fields;
};

} // namespace Keldor
