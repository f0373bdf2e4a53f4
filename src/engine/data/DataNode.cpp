/*
 * Reads JSON and CBOR into a shared, unchanging document and hands out nodes that point into it,
 * each with the path that led there. Load, Parse and ParseCbor give the root; indexing and Items
 * give further nodes, and the typed reads check kind and range before they convert. What does not
 * fit goes through Fail, which builds the message from the file, the path and the value found.
 * DataWriter goes the other way: it gathers fields in an ordered object and writes that out.
 */
#include "engine/data/DataNode.h"

#include "engine/scene/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Keldor {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MaxDepth = 32;
constexpr std::size_t MaxQuotedLength = 60;

/// Builds a document, but gives up on nesting that would overflow the stack.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    // The parser takes its handler as a template argument, so these methods hide the base's
    // without being virtual. The 33rd open level returns false, which stops the parse without an
    // exception.
    bool start_object(std::size_t size) { return ++_depth <= MaxDepth && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return ++_depth <= MaxDepth && json_sax_dom_parser::start_array(size); }
    bool end_object() { return leave() && json_sax_dom_parser::end_object(); }
    bool end_array() { return leave() && json_sax_dom_parser::end_array(); }

private:
    // Gives the level back, so that only open containers count: [[], []] reaches a depth of 2, not
    // 3.
    bool leave() { return _depth-- > 0; }
    int _depth = 0;
};

/// CBOR strings that come in chunks can nest too, unseen by the builder. Each level takes one of two opening bytes.
bool mayNestStringsTooDeeply(std::string_view cbor) {
    constexpr char ChunkedBytes = 0x5F, ChunkedText = 0x7F;
    constexpr int MaxOpenings = 256;
    // Each level needs an opening byte, so the count is never below the true depth. It takes in
    // every such byte, also an underscore (0x5F) inside ordinary text.
    return std::ranges::count(cbor, ChunkedBytes) + std::ranges::count(cbor, ChunkedText) > MaxOpenings;
}

Json parse(std::string_view bytes, Json::input_format_t format, std::string_view file) {
    const bool isCbor = format == Json::input_format_t::cbor;
    Json root;
    ShallowBuilder builder(root);
    try {
        // The string check has to come before the parse, whose recursion it limits. The DataError
        // thrown here passes the catch below, since it is no Json::exception.
        if ((isCbor && mayNestStringsTooDeeply(bytes)) || !Json::sax_parse(bytes, &builder, format))
            throw DataError(fmt::format("{}: expected at most {} levels of nesting", file, MaxDepth));
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: expected {}: {}", file, isCbor ? "CBOR" : "JSON", error.what()));
    }
    return root;
}

std::string toText(const Json& value) {
    // Bytes that are not valid UTF-8, which CBOR text may hold, are replaced; by default dump
    // would throw, and Fail would then not end in a DataError.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Limits>
std::string describe(std::string kind, Limits limits) {
    // IntLimits has no unit, so this part is compiled only for limits that do.
    if constexpr (requires { limits.unit; })
        if (limits.unit)
            kind = fmt::format("{} of {}", kind, limits.unit);
    // A limit left at its default counts as not given: {.min = 0} reads "a number of at least 0".
    const bool hasMin = limits.min != Limits{}.min, hasMax = limits.max != Limits{}.max;
    if (hasMin && hasMax)
        return fmt::format("{} from {} to {}", kind, limits.min, limits.max);
    if (hasMin)
        return fmt::format("{} of at least {}", kind, limits.min);
    return hasMax ? fmt::format("{} of at most {}", kind, limits.max) : kind;
}

template <class Limits>
bool isWithin(const Json& number, Limits limits) {
    // Compared as a double, before any narrowing: 3000000000 is refused as an int instead of
    // wrapping round. NaN fails both comparisons, so it is refused even with default limits.
    const auto value = number.get<double>();
    return value >= limits.min && value <= limits.max;
}

} // namespace

// Every node shares ownership of this, which keeps the raw pointers into root valid for as long as
// any node lives. The tree must not change once nodes point into it.
struct DataNode::Document {
    std::string file;
    Json root;
};

struct DataNode::Value {
    const Json* operator->() const { return &json; }
    const Json& json;
};

DataNode::DataNode(std::shared_ptr<const Document> document, const void* value, std::string path)
    : _document(std::move(document)), _value(value), _path(std::move(path)) {}

DataNode DataNode::Load(std::string_view path) {
    const std::optional<std::string> text = Resources::ReadFile(path);
    if (!text)
        throw DataError(fmt::format("{}: expected a readable file in the assets folder", path));
    return Parse(*text, path);
}

DataNode DataNode::Parse(std::string_view json, std::string_view file) {
    const auto document = std::make_shared<Document>(std::string(file), parse(json, Json::input_format_t::json, file));
    return {document, &document->root, ""};
}

DataNode DataNode::ParseCbor(std::string_view bytes, std::string_view file) {
    const auto document = std::make_shared<Document>(std::string(file), parse(bytes, Json::input_format_t::cbor, file));
    return {document, &document->root, ""};
}

// An absent node reads as a JSON null, so callers can test its kind without checking the pointer
// first.
DataNode::Value DataNode::value() const {
    static const Json absent;
    return {_value ? *static_cast<const Json*>(_value) : absent};
}

DataNode DataNode::operator[](std::string_view field) const {
    Require(!Exists() || value()->is_object(), "an object");
    // Neither an absent node nor a null is refused here; find gives end() for both, and the result
    // is absent too. Its path still grows, so a later failure names the full field.
    const auto found = value()->find(std::string(field));
    return {_document, found == value()->end() ? nullptr : &*found,
            fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", field)};
}

bool DataNode::Exists() const {
    return !value()->is_null();
}

bool DataNode::Bool() const {
    Require(value()->is_boolean(), "true or false");
    return value()->get<bool>();
}

int DataNode::Int(IntLimits limits) const {
    // The kind is tested first, because converting a text to a number would throw the JSON
    // library's own exception. A value written as 2.0 is refused as well, being stored as floating
    // point.
    if (!value()->is_number_integer() || !isWithin(value().json, limits))
        Fail(describe("a whole number", limits));
    return value()->get<int>();
}

// The double is first held to the range of a float, since converting something like 1e300 is
// undefined; only then are the caller's limits applied to the converted value.
float DataNode::Float(FloatLimits limits) const {
    // Compared as a float, so that 0.1 in the file meets a limit of 0.1f.
    if (!value()->is_number() || !isWithin(value().json, FloatLimits{}) || !isWithin(value()->get<float>(), limits))
        Fail(describe("a number", limits));
    return value()->get<float>();
}

double DataNode::Double() const {
    // CBOR can carry infinity and NaN, which JSON has no way to write.
    Require(value()->is_number() && std::isfinite(value()->get<double>()), "a number");
    return value()->get<double>();
}

std::string DataNode::String() const {
    Require(value()->is_string(), "a text");
    return value()->get<std::string>();
}

Vector2 DataNode::AsVector2() const {
    // The size is settled before the parts are indexed. Floats then checks each part, so a bad y
    // is reported under its own path, ending in [1].
    Require(value()->is_array() && value()->size() == 2, "[x, y]");
    const std::vector<float> parts = Floats();
    return {parts[0], parts[1]};
}

Vector3 DataNode::AsVector3() const {
    Require(value()->is_array() && value()->size() == 3, "[x, y, z]");
    const std::vector<float> parts = Floats();
    return {parts[0], parts[1], parts[2]};
}

Color DataNode::AsColor() const {
    const std::string text = value()->is_string() ? String() : "";
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // Stopping short of the end means a character that is no hex digit: "FF880G" has the right
    // length but parsing halts at the G.
    Require(text.size() == 6 && std::from_chars(text.data(), end, rgb, 16).ptr == end, "a colour as \"RRGGBB\"");
    return Color::Hex(rgb);
}

int DataNode::indexAmong(const std::string_view* names, int count) const {
    const std::string text = value()->is_string() ? String() : "";
    std::string choices;
    for (int index = 0; index < count; ++index) {
        // The index is the enumeration value that Enum casts to, so a slot without a name is
        // passed over but still counted.
        if (names[index].empty())
            continue;
        if (names[index] == text)
            return index;
        choices += fmt::format("{}{}", choices.empty() ? "one of " : ", ", names[index]);
    }
    Fail(choices);
}

std::vector<DataNode> DataNode::Items(int minCount) const {
    // A null has size 0, so an absent list passes unless minCount is above 0.
    if ((Exists() && !value()->is_array()) || std::ssize(value().json) < minCount)
        Fail(minCount > 0 ? fmt::format("a list of at least {}", minCount) : "a list");
    std::vector<DataNode> items;
    // The list's size before the push is the item's own index, which gives paths such as Waves[0].
    for (const Json& item : value().json)
        items.push_back({_document, &item, fmt::format("{}[{}]", _path, items.size())});
    return items;
}

std::vector<int> DataNode::Ints(IntLimits limits, int minCount) const {
    std::vector<int> values;
    for (const DataNode& item : Items(minCount))
        values.push_back(item.Int(limits));
    return values;
}

std::vector<float> DataNode::Floats(FloatLimits limits, int minCount) const {
    std::vector<float> values;
    for (const DataNode& item : Items(minCount))
        values.push_back(item.Float(limits));
    return values;
}

void DataNode::Require(bool isMet, std::string_view expected) const {
    if (!isMet)
        Fail(expected);
}

void DataNode::Fail(std::string_view expected) const {
    // An absent field is reported as "nothing", an explicit null as "null". A whole message could
    // read "Days/First.json: Waves[0].Count: expected a whole number from 1 to 20, found 25".
    std::string found = _value ? toText(value().json) : "nothing";
    if (found.size() > MaxQuotedLength)
        found = found.substr(0, MaxQuotedLength) + "...";
    throw DataError(fmt::format("{}: {}{}expected {}, found {}", _document->file, _path, _path.empty() ? "" : ": ",
                                expected, found));
}

struct DataWriter::Fields {
    Json& operator[](std::string_view field) { return json[std::string(field)]; }
    // Starts as an object, so a writer without fields gives {} and not null. Setting a field again
    // replaces its value but keeps its place.
    Json json = Json::object();
};

DataWriter::DataWriter() : _fields(std::make_unique<Fields>()) {}
// Defined here because unique_ptr needs the complete Fields to delete it.
DataWriter::~DataWriter() = default;

DataWriter& DataWriter::SetBool(std::string_view field, bool value) {
    (*_fields)[field] = value;
    return *this;
}

DataWriter& DataWriter::SetInt(std::string_view field, long long value) {
    (*_fields)[field] = value;
    return *this;
}

DataWriter& DataWriter::SetDouble(std::string_view field, double value) {
    (*_fields)[field] = value;
    return *this;
}

DataWriter& DataWriter::SetString(std::string_view field, std::string_view value) {
    (*_fields)[field] = value;
    return *this;
}

DataWriter& DataWriter::SetInts(std::string_view field, const std::vector<int>& values) {
    (*_fields)[field] = values;
    return *this;
}

// Copies the other writer's fields as they are now; later changes to it do not show here.
DataWriter& DataWriter::SetObject(std::string_view field, const DataWriter& object) {
    (*_fields)[field] = object._fields->json;
    return *this;
}

std::string DataWriter::ToJson() const {
    return toText(_fields->json);
}

std::string DataWriter::ToCbor() const {
    std::string bytes;
    Json::to_cbor(_fields->json, bytes);
    return bytes;
}

} // namespace Keldor
