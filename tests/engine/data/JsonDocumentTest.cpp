#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/JsonDocument.h"

using namespace engine;

namespace {

// Follows "a", "2", "b"... from the root: a name in an object, a position in a list.
const JsonValue* At(const JsonDocument& document, const std::vector<std::string>& path) {
    const JsonValue* at = &document.root();
    for (const std::string& step : path) {
        if (!at) return nullptr;
        at = at->IsList() ? (std::stoul(step) < at->size() ? &(*at)[std::stoul(step)] : nullptr) : at->Find(step);
    }
    return at;
}

// Messages point at a member's name, at a list element where it was written, and at the line a
// reader finds by following the path through the text, also when a name is given twice.
TEST(JsonDocument, EachValueKnowsItsLine) {
    struct Case {
        const char* text;
        std::vector<std::string> path;
        int line;
    };
    const Case cases[] = {
        {"{\"a\":\n 1}", {"a"}, 1},
        {"{\"a\": [1,\n 2]}", {"a", "1"}, 2},
        {"{\"a\": [1\n, 2]}", {"a", "0"}, 1},
        {"{\"a\": [\n  {\"b\": 1}]}", {"a", "0"}, 2},
        {"{\"a\": [\n  {\n\"b\": true}]}", {"a", "0", "b"}, 3},
        {"{\"a\": [\"x\",\r\n \"y\"]}", {"a", "1"}, 2},
        {"\n\n{\"a\": 1}", {}, 3},
        {"\n3", {}, 2},
        {"{\"a\": 1,\n \"a\": {\"b\": 2},\n \"a\": {\"b\": 3, \"c\": 4}}", {"a"}, 1},
        {"{\"a\": 1,\n \"a\": {\"b\": 2},\n \"a\": {\"b\": 3, \"c\": 4}}", {"a", "b"}, 2},
        {"{\"a\": 1,\n \"a\": {\"b\": 2},\n \"a\": {\"b\": 3, \"c\": 4}}", {"a", "c"}, 3},
        {"{\"a\": [1, [2]],\n \"a\": [5,\n [6, 7]]}", {"a", "1", "1"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonDocument document;
        document.Parse(c.text);
        const JsonValue* value = At(document, c.path);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(document.LineOf(value), c.line);
    }
    JsonDocument other;
    other.Parse("{\"a\": 1}");
    JsonDocument document;
    document.Parse("\n{\"a\": 1}");
    EXPECT_EQ(document.LineOf(other.root().Find("a")), 0);
    EXPECT_EQ(document.LineOf(nullptr), 0);
}

TEST(JsonDocument, ValuesReadAsWrittenWithTheLastOfARepeatedName) {
    JsonDocument document;
    document.Parse(R"({"z": "plain", "e": "caf\u00e9 \"q\"\n", "u": "沙滩", "n": -3, "w": 18446744073709551615,
                       "f": 2.5, "z": "last", "l": [true, null, {}], "o": {"b": 1, "a": 2, "b": 3}})");
    const JsonValue& root = document.root();
    std::vector<std::string> names;
    for (const JsonMember& m : root.Members()) names.emplace_back(m.key);
    EXPECT_EQ(names, (std::vector<std::string>{"e", "f", "l", "n", "o", "u", "w", "z"}));
    EXPECT_EQ(root.Find("z")->Text(), "last");
    EXPECT_EQ(root.Find("e")->Text(), "café \"q\"\n");
    EXPECT_EQ(root.Find("u")->Text(), "沙滩");
    EXPECT_EQ(root.Find("n")->kind(), JsonValue::Kind::Int);
    EXPECT_EQ(root.Find("n")->Whole(), -3);
    EXPECT_EQ(root.Find("w")->kind(), JsonValue::Kind::Unsigned);
    EXPECT_EQ(root.Find("w")->Unsigned(), 18446744073709551615u);
    EXPECT_EQ(root.Find("f")->kind(), JsonValue::Kind::Float);
    EXPECT_FLOAT_EQ(root.Find("f")->Float(), 2.5f);
    const JsonValue& list = *root.Find("l");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].IsBool() && list[0].Bool());
    EXPECT_TRUE(list[1].IsNull());
    EXPECT_TRUE(list[2].IsObject() && list[2].size() == 0);
    const JsonValue& object = *root.Find("o");
    ASSERT_EQ(object.size(), 2u);
    EXPECT_EQ(object.Members()[0].key, "a");
    EXPECT_EQ(object.Find("b")->Whole(), 3);
    EXPECT_EQ(root.Find("missing"), nullptr);
}

}  // namespace
