/*
 * Parses short JSON texts and checks both sides of reading them: values that convert, with
 * fallbacks where a field is absent, and the message thrown when one does not fit. The reads that
 * fail are kept in a table beside the text they must produce.
 */
#include "engine/data/DataNode.h"

#include <gmock/gmock.h>

namespace Keldor {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

enum class Fruit { Coconut, Banana };

TEST(DataNode, ReadsValuesAndFallsBackForAbsentOnes) {
    const DataNode node = DataNode::Parse(R"({"Speed": 0.1, "At": [1, 2.5, 3], "Fruits": ["Banana"], "Gone": null})");
    // The range admits 0.1f alone. As a double, 0.1 lies just below 0.1f, so the bounds have to be
    // compared at float precision or this read would throw.
    EXPECT_EQ(node["Speed"].Float({0.1f, 0.1f}), 0.1f);
    EXPECT_TRUE(node["At"].AsVector3() == Vector3(1, 2.5f, 3));
    EXPECT_THAT(node["Fruits"].List<Fruit>(), ElementsAre(Fruit::Banana));
    // A null counts as absent, so the fallback is returned.
    EXPECT_EQ(node["Gone"].IntOr(7), 7);
    // Indexing an absent node gives another absent node, so a chain of names needs no check at
    // each link.
    EXPECT_EQ(node["No"]["Such"].EnumOr(Fruit::Banana), Fruit::Banana);
    EXPECT_TRUE(node["No"].Items().empty());
}

TEST(DataNode, ErrorsNameTheFileTheFieldAndWhatWasExpected) {
    // 4294967297 is 2^32 + 1, which would wrap to 1 if it were cut down to 32 bits.
    const DataNode node = DataNode::Parse(R"({"Waves": [{"Count": 9}], "Huge": 4294967297, "Name": "Kiwi"})", "A.json");
    // The reads are wrapped in functions so that they throw inside the matcher and not while the
    // table is built. Indexing into a string is an error, unlike indexing into an absent node.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { node["Waves"].Items()[0]["Count"].IntOr(1, {1, 5}); },
         "A.json: Waves[0].Count: expected a whole number from 1 to 5, found 9"},
        {[&] { node["Huge"].Int(); }, "A.json: Huge: expected a whole number, found 4294967297"},
        {[&] { node["Name"].Enum<Fruit>(); }, "A.json: Name: expected one of Coconut, Banana, found \"Kiwi\""},
        {[&] { node["Speed"].Float({.min = 0}); }, "A.json: Speed: expected a number of at least 0, found nothing"},
        {[&] { node["Waves"].Items(2); }, "A.json: Waves: expected a list of at least 2"},
        {[&] { node["Name"]["First"]; }, "A.json: Name: expected an object"},
        {[&] { node["Name"].AsColor(); }, "A.json: Name: expected a colour"},
        {[] { DataNode::Parse("{\"a\": ", "B.json"); }, "B.json: expected JSON"},
        {[] { DataNode::Parse(std::string(100'000, '['), "B.json"); }, "B.json: expected at most 32 levels"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, ThrowsMessage<DataError>(StartsWith(message)));
}

} // namespace
} // namespace Keldor
