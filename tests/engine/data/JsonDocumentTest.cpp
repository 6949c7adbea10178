/*
 * Tests the parsed document: what its values hold, which line they came from, and its refusal of
 * repeated names. The tests parse short texts, walk to a value by name or position, and compare it
 * with what was written. Lines are counted from 1, which leaves 0 free for a value that the
 * document doesn't know.
 */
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
        // A step that found nothing leaves null, and the next one stops here instead of following
        // it.
        if (!at) return nullptr;
        // On a list the step must be a number, as stoul throws on other text; a position past the
        // end gives null.
        at = at->IsList() ? (std::stoul(step) < at->size() ? &(*at)[std::stoul(step)] : nullptr) : at->Find(step);
    }
    return at;
}

// Messages point at a member's name, and at a list element where it was written.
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
        {"{\"b\": 1,\n \"a\": {\"c\": [5,\n [6, 7]]}}", {"a", "c", "1", "1"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonDocument document;
        document.Parse(c.text);
        const JsonValue* value = At(document, c.path);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(document.LineOf(value), c.line);
    }
    // Both documents have a member "a", but the pointer comes from the other one, so the answer is
    // 0 and not the 2 that this document's own "a" would give.
    JsonDocument other;
    other.Parse("{\"a\": 1}");
    JsonDocument document;
    document.Parse("\n{\"a\": 1}");
    EXPECT_EQ(document.LineOf(other.root().Find("a")), 0);
    EXPECT_EQ(document.LineOf(nullptr), 0);
}

TEST(JsonDocument, ValuesReadAsWrittenAndMembersInNameOrder) {
    JsonDocument document;
    document.Parse(R"({"z": "plain", "e": "caf\u00e9 \"q\"\n", "u": "沙滩", "n": -3, "w": 18446744073709551615,
                       "f": 2.5, "l": [true, null, {}], "o": {"b": 3, "a": 2}})");
    const JsonValue& root = document.root();
    std::vector<std::string> names;
    for (const JsonMember& m : root.Members()) names.emplace_back(m.key);
    // The text gives z, e, u, n, w, f, l, o; members come back sorted, so code that walks them
    // can't rely on the written order.
    EXPECT_EQ(names, (std::vector<std::string>{"e", "f", "l", "n", "o", "u", "w", "z"}));
    EXPECT_EQ(root.Find("z")->Text(), "plain");
    EXPECT_EQ(root.Find("e")->Text(), "café \"q\"\n");
    EXPECT_EQ(root.Find("u")->Text(), "沙滩");
    EXPECT_EQ(root.Find("n")->kind(), JsonValue::Kind::Int);
    EXPECT_EQ(root.Find("n")->Whole(), -3);
    // 18446744073709551615 is the largest unsigned 64-bit number, which a signed one can't hold.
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

// Which of two values under one name was meant cannot be known, so the text is refused at the
// second, however far apart they stand; equal names in different objects are no repeat.
TEST(JsonDocument, ANameGivenTwiceInOneObjectIsRefusedAtTheSecond) {
    struct Case {
        const char* text;
        // Counted from 0 and pointing at the opening quote: in {"a": 1, "a": 2} the second name's
        // quote is byte 9. In the last case the inner "x" passes and the repeated "y" of the
        // object around it is reported.
        size_t byte;  // where the second name starts
    };
    const Case cases[] = {
        {R"({"a": 1, "a": 2})", 9},
        {R"({"a": 1, "b": {"a": 2}, "a": [3]})", 24},
        {R"([{"x": 1}, {"y": 1, "x": {"x": 1}, "y": 2}])", 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonDocument document;
        try {
            document.Parse(c.text);
            ADD_FAILURE() << "read without a fault";
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.byte, c.byte);
            EXPECT_NE(std::string(e.what()).find("is given twice in one object"), std::string::npos) << e.what();
        }
    }
    JsonDocument document;
    // The same name at three depths, and in two neighbouring elements, is accepted.
    document.Parse(R"({"a": {"a": {"a": 1}}, "b": [{"a": 1}, {"a": 2}]})");
    EXPECT_EQ(document.root().Find("b")->size(), 2u);
}

}  // namespace
