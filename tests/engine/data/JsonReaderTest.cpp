/*
 * Tests the JSON reader at its edges: what it refuses, with exact message and byte, and what it
 * accepts, with exact value. A small wrapper copies a text into a buffer of just its size, reads
 * it and keeps the resulting values' storage. Tables of cases feed that wrapper; numbers are
 * compared with the C library's conversions and texts with their expected bytes. The last test
 * nests values 100,000 deep to show that depth doesn't use up the stack.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/JsonReader.h"

using namespace engine;
using namespace std::string_literals;

namespace {

// The reader gets exactly the bytes of the text, with no terminating zero after them, so a read
// past the end is an AddressSanitizer report rather than a quiet look at a string's zero.
class Reading {
public:
    // An empty text gives an array of no elements, so even a look at the first byte counts as
    // reading past the end.
    explicit Reading(std::string_view text) : size_(text.size()), bytes_(new char[text.size()]) {
        std::memcpy(bytes_.get(), text.data(), text.size());
    }
    // Reads the text anew on each call and adds the values to the same arena. The bytes and the
    // arena go away with this object, so it has to stay alive while a value from it is in use.
    const JsonValue& Root() { return JsonReader::Read({bytes_.get(), size_}, arena_); }

private:
    size_t size_;
    std::unique_ptr<char[]> bytes_;
    JsonArena arena_;
};

// One faulty text, the full message expected for it, and the place the error must name.
struct Refusal {
    // A std::string and not a char pointer, as some cases contain a zero byte and their length
    // must not end there.
    std::string text;
    std::string message;
    // Counted from 0. When the text ends too early it is the text's length, as for "[1," with 3.
    size_t byte;
};

const Refusal kRefusals[] = {
    // Cut short.
    {"", "expected a value, found the end of the text", 0},
    {" \n", "expected a value, found the end of the text", 2},
    {"[", "expected a value, found the end of the text", 1},
    {"[1", "expected ',' or ']' after an element, found the end of the text", 2},
    {"[1,", "expected a value, found the end of the text", 3},
    {"{", "expected a member name in quotes, found the end of the text", 1},
    {R"({"a")", "expected ':' after a member name, found the end of the text", 4},
    {R"({"a":)", "expected a value, found the end of the text", 5},
    {R"({"a":1)", "expected ',' or '}' after a member, found the end of the text", 6},
    {R"("abc)", "a text without its closing quote", 4},
    {R"("ab\)", "a text without its closing quote", 4},
    {R"("ab\n)", "a text without its closing quote", 5},
    {R"("\u12)", "a \\u escape without its four hex digits", 5},
    // Punctuation.
    {"[1,]", "expected a value, found ']'", 3},
    {R"({"a":1,})", "expected a member name in quotes, found '}'", 7},
    {R"({"a" 1})", "expected ':' after a member name, found '1'", 5},
    {"{a:1}", "expected a member name in quotes, found 'a'", 1},
    {"[1 2]", "expected ',' or ']' after an element, found '2'", 3},
    {R"({"a":1 "b":2})", "expected ',' or '}' after a member, found '\"'", 7},
    {"[1}", "expected ',' or ']' after an element, found '}'", 2},
    {R"({"a":1])", "expected ',' or '}' after a member, found ']'", 6},
    {"\f1", "expected a value, found byte 0x0C", 0},
    // Literals.
    {"tru", "expected a value, found 't'", 0},
    {"nul", "expected a value, found 'n'", 0},
    {"[truth]", "expected a value, found 't'", 1},
    {"True", "expected a value, found 'T'", 0},
    {"falsey", "expected the end of the text, found 'y'", 5},
    {"NaN", "expected a value, found 'N'", 0},
    // Numbers.
    {"01", "expected the end of the text, found '1'", 1},
    {"-01", "expected the end of the text, found '1'", 2},
    {"0x10", "expected the end of the text, found 'x'", 1},
    {"-", "expected a digit, found the end of the text", 1},
    {"[-]", "expected a digit, found ']'", 2},
    {"-Infinity", "expected a digit, found 'I'", 1},
    {"1.", "expected a digit, found the end of the text", 2},
    {"1.e5", "expected a digit, found 'e'", 2},
    {"1e", "expected a digit, found the end of the text", 2},
    {"1e+", "expected a digit, found the end of the text", 3},
    {"[1E-]", "expected a digit, found ']'", 4},
    {".5", "expected a value, found '.'", 0},
    {"+1", "expected a value, found '+'", 0},
    {"1e400", "a number too large: 1e400", 0},
    {"[1,-1e400]", "a number too large: -1e400", 3},
    // Just past half-way from the largest double to the next power of two.
    {"1.7976931348623159e308", "a number too large: 1.7976931348623159e308", 0},
    {"1" + std::string(400, '0'), "a number too large: 1" + std::string(400, '0'), 0},
    // Escapes and surrogates.
    {R"("\x")", "an unknown escape in a text", 2},
    {R"("ab\U0041")", "an unknown escape in a text", 4},
    {R"("\'")", "an unknown escape in a text", 2},
    {R"("\u12G4")", "a \\u escape without its four hex digits", 5},
    {R"("\uDC00")", "a \\u escape of a lone low surrogate", 7},
    {R"("\uD800")", "a high surrogate without its low half", 7},
    {R"("\uD800x")", "a high surrogate without its low half", 7},
    {R"("\uD800\n")", "a high surrogate without its low half", 7},
    {R"("\uD800\u0041")", "a high surrogate without its low half", 13},
    {R"("\uDBFF\uD800")", "a high surrogate without its low half", 13},
    // Raw control characters, in a plain text and in one with escapes.
    {"\"a\tb\"", "a control character in a text (write it as an escape)", 2},
    {"\"a\nb\"", "a control character in a text (write it as an escape)", 2},
    {"\"a\0\""s, "a control character in a text (write it as an escape)", 2},
    {"\"\\n\x1F\"", "a control character in a text (write it as an escape)", 3},
    // Not UTF-8: overlong forms, surrogates, past U+10FFFF, stray and missing continuation bytes.
    {"\"\xC0\xAF\"", "a text that is not UTF-8", 1},
    {"\"\xC1\xBF\"", "a text that is not UTF-8", 1},
    {"\"\xE0\x9F\xBF\"", "a text that is not UTF-8", 1},
    {"\"\xF0\x8F\xBF\xBF\"", "a text that is not UTF-8", 1},
    {"\"\xED\xA0\x80\"", "a text that is not UTF-8", 1},
    {"\"\xED\xBF\xBF\"", "a text that is not UTF-8", 1},
    {"\"\xF4\x90\x80\x80\"", "a text that is not UTF-8", 1},
    {"\"\xF5\x80\x80\x80\"", "a text that is not UTF-8", 1},
    {"\"\xFF\"", "a text that is not UTF-8", 1},
    {"\"ab\x80\"", "a text that is not UTF-8", 3},
    {"\"\xC3\xA9\xBF\"", "a text that is not UTF-8", 3},
    {"\"\xE6\xB2\"", "a text that is not UTF-8", 1},
    {"\"\xE6\xB2", "a text that is not UTF-8", 1},
    {"\"\xF0\x9F\x8F", "a text that is not UTF-8", 1},
    {"\"\xE6\xB2\xA9\xE6\"", "a text that is not UTF-8", 4},
    {"\"\\n\xC3\"", "a text that is not UTF-8", 3},
    {"\"\\n\xED\xA0\x80\"", "a text that is not UTF-8", 3},
    {"\xC3\xA9", "expected a value, found byte 0xC3", 0},
    // After the root.
    {"{} {}", "expected the end of the text, found '{'", 3},
    {"1 2", "expected the end of the text, found '2'", 2},
    {R"("a""b")", "expected the end of the text, found '\"'", 3},
    {"[]]", "expected the end of the text, found ']'", 2},
    {"1\0"s, "expected the end of the text, found byte 0x00", 1},
    // A byte-order mark counts only once, and only at the very start.
    {"\xEF\xBB\xBF", "expected a value, found the end of the text", 3},
    {" \xEF\xBB\xBF{}", "expected a value, found byte 0xEF", 1},
    {"\xEF\xBB{}", "expected a value, found byte 0xEF", 0},
    {"\xEF\xBB\xBF\xEF\xBB\xBF{}", "expected a value, found byte 0xEF", 3},
};

TEST(JsonReader, TextThatIsNotJsonSaysWhatAndWhere) {
    for (const Refusal& r : kRefusals) {
        // PrintToString writes control and zero bytes as escapes, so a failing case can be told
        // apart in the output.
        SCOPED_TRACE(testing::PrintToString(r.text));
        Reading reading(r.text);
        try {
            reading.Root();
            // Reached when nothing was thrown; without it a text that was wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << "read without an error";
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.what(), r.message);
            EXPECT_EQ(e.byte, r.byte);
        }
    }
}

// Whole numbers are checked against the C library's whole-number conversions, the rest against
// strtod bit for bit: a double must be the one nearest the decimal text.
TEST(JsonReader, NumbersReadToTheirKindAndExactValue) {
    using Kind = JsonValue::Kind;
    struct Case {
        std::string text;
        // Whole numbers without a sign are Unsigned, those with a minus are Int, even -0, and a
        // fraction, an exponent or a size past 64 bits makes a Float.
        Kind kind;
    };
    // The cases sit in pairs on both sides of a limit. 18446744073709551615 is 2^64 - 1 and stays
    // whole, one more becomes a Float. A double holds whole numbers exactly up to 2^53,
    // 9007199254740992, and powers of ten up to 1e22, so one multiplication or division of such a
    // pair rounds just once. 12.5e-21 is 125 / 1e22 and fits, while 12.5e-22 would need 1e23.
    // Likewise 900719925474099.2 has the digits of 2^53, and .3 at its end is one too many.
    const Case cases[] = {
        {"0", Kind::Unsigned},
        {"7", Kind::Unsigned},
        {"123456789012345678", Kind::Unsigned},
        {"1234567890123456789", Kind::Unsigned},
        {"9223372036854775808", Kind::Unsigned},
        {"10000000000000000000", Kind::Unsigned},
        {"18446744073709551615", Kind::Unsigned},
        {"-0", Kind::Int},
        {"-1", Kind::Int},
        {"-1234567890123456789", Kind::Int},
        {"-9223372036854775807", Kind::Int},
        {"-9223372036854775808", Kind::Int},
        // Whole numbers past 64 bits.
        {"18446744073709551616", Kind::Float},
        {"99999999999999999999", Kind::Float},
        {"-9223372036854775809", Kind::Float},
        {"-18446744073709551616", Kind::Float},
        {"1" + std::string(300, '0'), Kind::Float},
        // Short ones, in one multiplication or division.
        {"1.5", Kind::Float},
        {"-2.25e-3", Kind::Float},
        {"0.1", Kind::Float},
        {"0.3", Kind::Float},
        {"1E+2", Kind::Float},
        {"1e-0", Kind::Float},
        {"0e0", Kind::Float},
        {"-0.0", Kind::Float},
        {"1e22", Kind::Float},
        {"1e-22", Kind::Float},
        {"12.5e-21", Kind::Float},
        {"0.5e23", Kind::Float},
        {"9007199254740992e22", Kind::Float},
        {"900719925474099.2", Kind::Float},
        // Past the short way: the power, the mantissa or the digits are too many.
        {"1e23", Kind::Float},
        {"1e-23", Kind::Float},
        {"12.5e-22", Kind::Float},
        {"9007199254740993.0", Kind::Float},
        {"9007199254740993e-1", Kind::Float},
        {"900719925474099.3", Kind::Float},
        {"0.9007199254740993", Kind::Float},
        {"9007199254740993.00000000000000000001", Kind::Float},
        {"1.00000000000000011102230246251565404236316680908203125", Kind::Float},
        {"1.00000000000000011102230246251565404236316680908203126", Kind::Float},
        {"3.14159265358979323846264338327950288", Kind::Float},
        {"0.0000000000000000000000001", Kind::Float},
        {"1234567890123456789.5", Kind::Float},
        // The ends of the double range: underflow rounds, to zero at the last.
        {"1.7976931348623157e308", Kind::Float},
        {"1.7976931348623158e308", Kind::Float},
        {"2.2250738585072014e-308", Kind::Float},
        {"2.2250738585072011e-308", Kind::Float},
        {"4.9e-324", Kind::Float},
        {"2.4703282292062328e-324", Kind::Float},
        {"2.4703282292062327e-324", Kind::Float},
        {"1e-400", Kind::Float},
        {"-1e-400", Kind::Float},
        {"0e999999999", Kind::Float},
    };
    for (const Case& c : cases) {
        // At the very end of the text, and inside a list with spaces of every kind around it.
        for (const std::string& text : {c.text, " [\t\r\n" + c.text + " ,0]\n"}) {
            // In the first form the number's last digit is the buffer's last byte, so looking for
            // one more digit without checking the end would read outside it.
            SCOPED_TRACE(text);
            Reading reading(text);
            const JsonValue& root = reading.Root();
            // The plain form has the number as its root, the wrapped form as the first element of
            // a list.
            const JsonValue& value = root.IsList() ? root[0] : root;
            // The kind decides which accessor is called below, so a wrong kind ends the test
            // before a value is read as something it isn't.
            ASSERT_EQ(value.kind(), c.kind);
            const char* number = c.text.c_str();
            if (c.kind == Kind::Unsigned) {
                EXPECT_EQ(value.Unsigned(), std::strtoull(number, nullptr, 10));
            } else if (c.kind == Kind::Int) {
                EXPECT_EQ(value.Whole(), std::strtoll(number, nullptr, 10));
            } else {
                // The long cases near 1 show why the nearest double is demanded: the one ending in
                // 125 lies exactly half-way between 1 and the next double and goes to 1, the even
                // one, while the one ending in 126 is just above and goes up.
                const double expected = std::strtod(number, nullptr);
                // Compares bits because == takes 0.0 and -0.0 as equal; "-1e-400" has to underflow
                // to a zero that keeps its minus sign.
                EXPECT_EQ(std::bit_cast<uint64_t>(value.Double()), std::bit_cast<uint64_t>(expected))
                    << value.Double() << " instead of " << expected;
            }
        }
    }
}

// Every escape, the edges of each UTF-8 length, raw and escaped, and both halves of the range
// a surrogate pair covers.
TEST(JsonReader, TextsAndNamesDecodeToTheirExactBytes) {
    struct Case {
        // The value as JSON with its quotes, so that it can also be placed where a member name
        // belongs.
        std::string json;
        // Holds the decoded bytes; one case is a single zero byte, which a plain char pointer
        // would show as an empty text.
        std::string text;
    };
    const Case cases[] = {
        {R"("plain")", "plain"},
        {R"("")", ""},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0000")", "\0"s},
        {R"("a\u0041\u007F")", "aA\x7F"},
        {R"("\u0080\u07ff\u0800\uFFFF")", "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {R"("\u00e9\u00C9\u6c99")", "éÉ沙"},
        {R"("\uD7FF\uE000")", "\xED\x9F\xBF\xEE\x80\x80"},
        {R"("\uD800\uDC00\uDBFF\uDFFF")", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {R"("\uD83C\uDFDD island")", "🏝 island"},
        {"\"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\"",
         "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
        {"\"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {R"("沙\n🏝\t滩")", "沙\n🏝\t滩"},
        {R"("\n沙")", "\n沙"},
        {"\"\xEF\xBB\xBF\"", "\xEF\xBB\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Reading text(c.json);
        ASSERT_TRUE(text.Root().IsText());
        EXPECT_EQ(text.Root().Text(), c.text);
        // The same text as a member name, between names that sort before and after any other.
        const bool empty = c.text.empty();
        Reading name(std::string(empty ? "{" : "{\"\": 1, ") + c.json + ": 2, \"\xF4\x8F\xBF\xBF\": 3}");
        const JsonValue& object = name.Root();
        ASSERT_EQ(object.size(), empty ? 2u : 3u);
        // The position checks the sorting and Find below checks the lookup; both must work on the
        // decoded bytes and not on the escapes as written.
        EXPECT_EQ(object.Members()[empty ? 0 : 1].key, c.text);
        ASSERT_NE(object.Find(c.text), nullptr);
        EXPECT_EQ(object.Find(c.text)->Unsigned(), 2u);
    }
    // A byte-order mark is skipped before the text, and kept inside it.
    Reading marked("\xEF\xBB\xBF{\"\xEF\xBB\xBF\": 1}");
    // Places count from the start of the file's bytes, so the three bytes of the skipped mark are
    // included.
    EXPECT_EQ(marked.Root().place(), 3u);
    ASSERT_EQ(marked.Root().size(), 1u);
    EXPECT_EQ(marked.Root().Members()[0].key, "\xEF\xBB\xBF");
}

// The reader and the builder keep their own stacks: a file nests as deep as it likes.
TEST(JsonReader, DeepNestingReadsWithoutRecursion) {
    constexpr size_t kDepth = 100'000;
    // Steps down as long as a value has exactly one child and counts the steps. It is a loop
    // because a recursive walk over this depth could itself overflow the stack.
    auto depth = [](const JsonValue* at) {
        size_t levels = 0;
        while (at->size() == 1) at = at->IsList() ? &(*at)[0] : &at->Members()[0].value, ++levels;
        return levels;
    };
    const std::string lists = std::string(kDepth, '[') + std::string(kDepth, ']');
    Reading list(lists);
    // The innermost list is empty, so 100,000 lists give 99,999 steps.
    EXPECT_EQ(depth(&list.Root()), kDepth - 1);

    std::string objects;
    for (size_t i = 0; i < kDepth; ++i) objects += "{\"a\":";
    objects += "1" + std::string(kDepth, '}');
    Reading object(objects);
    // Here the innermost object still holds the number 1, which adds the last step and makes the
    // count equal to the depth.
    EXPECT_EQ(depth(&object.Root()), kDepth);

    // The text ends with all 100,000 lists still open, so the error path is tried at full depth as
    // well.
    Reading cut(std::string(kDepth, '['));
    EXPECT_THROW(cut.Root(), JsonSyntaxError);
}

}  // namespace
