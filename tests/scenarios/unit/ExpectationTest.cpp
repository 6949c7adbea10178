/*
 * Checks two static helpers on JSON values: Holds, which compares a value with the text of an
 * expectation, and Path, which walks a dotted path into a value and gives null when a step is
 * absent.
 */
#include <gtest/gtest.h>

#include "Expectation.h"
#include "StateDumper.h"

using nlohmann::ordered_json;
using runner::Expectation;

namespace {

TEST(Expectation, ComparesTextExactlyAndNumbersAtFloatPrecision) {
    struct Case {
        ordered_json actual;
        const char* op;
        const char* expected;
        bool holds;
    };
    // The type of the actual value picks the comparison: text must match to the last space, while
    // numbers match by value, so 3 equals "3.0". 0.1f + 0.2f is about 0.30000001 as a double, yet
    // must equal "0.3". Key order in an object does not count, and "<" between arrays does not
    // hold.
    const Case cases[] = {
        {"Hello world", "==", "Hello world", true},
        {"Hello world", "==", "Hello  world", false},
        {"3", "==", "3", true},
        {"", "==", "", true},
        {"b", ">", "a", true},
        {runner::StateDumper::Number(0.1f), "==", "0.1", true},
        {runner::StateDumper::Number(0.1f + 0.2f), "==", "0.3", true},
        {2.5, "<", "3", true},
        {2.5, ">=", "2.5", true},
        {2.5, ">", "2.5", false},
        {3, "!=", "3.0", false},
        {true, "==", "true", true},
        {true, "==", "1", false},
        {nullptr, "==", "null", true},
        {ordered_json::array({1.0, 2.0, 3.0}), "==", "[1, 2, 3]", true},
        {ordered_json::array({1.0, 2.0}), "==", "[1, 2, 3]", false},
        {ordered_json{{"name", "wave"}, {"length", 1.5}}, "==", "{\"length\": 1.5, \"name\": \"wave\"}", true},
        {ordered_json::array({1.0}), "<", "[2]", false},
        {2.5, "==", "two", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(Expectation::Holds(c.actual, c.op, c.expected, why), c.holds) << c.actual.dump() << " " << c.op << " " << c.expected;
        // An expectation that fails must also say why.
        if (!c.holds) {
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST(Expectation, FollowsAPathIntoADumpedValue) {
    const ordered_json fields =
        ordered_json::parse(R"({"clip": {"name": "wave"}, "friends": ["A", "B/C"], "size.width": 640})");
    // Asserted first, since the next line dereferences the result.
    ASSERT_NE(Expectation::Path(fields, "clip.name"), nullptr);
    EXPECT_EQ(*Expectation::Path(fields, "clip.name"), "wave");
    // A number in the path indexes an array from 0, so friends.2 is past the end of two entries.
    EXPECT_EQ(*Expectation::Path(fields, "friends.1"), "B/C");
    EXPECT_EQ(Expectation::Path(fields, "friends.2"), nullptr);
    EXPECT_EQ(Expectation::Path(fields, "clip.length"), nullptr);
    EXPECT_EQ(Expectation::Path(fields, "speed"), nullptr);
    // A held record's member is dumped under its dotted name.
    ASSERT_NE(Expectation::Path(fields, "size.width"), nullptr);
    EXPECT_EQ(*Expectation::Path(fields, "size.width"), 640);
    EXPECT_EQ(Expectation::Path(fields, "size.height"), nullptr);
}

}  // namespace
