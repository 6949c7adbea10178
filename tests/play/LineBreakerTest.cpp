/*
 * Breaks text with a fixed-width measure passed in as a callback, so expected lines can be worked
 * out by hand without a font; a table pins exact results, then one mixed text checks fit and
 * completeness at several widths.
 */
#include "apps/play/LineBreaker.h"

#include <gtest/gtest.h>

namespace {

using play::LineBreaker;

// Ten pixels per character, whatever its byte length.
float Measure(std::string_view s) {
    float n = 0;
    // UTF-8 continuation bytes (10xxxxxx) add nothing, so the six bytes of "二，" measure 20.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 10;
    return n;
}

struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(LineBreaker, WrapsLatinAtWordsAndChineseAtCharacters) {
    // A line may fill the width exactly: "one two" measures 70 and stays whole at 70. Width 0
    // turns wrapping off.
    const Case cases[] = {
        {"hello world", 60, {"hello", "world"}},
        {"hello world", 200, {"hello world"}},
        {"one two three", 70, {"one two", "three"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"一二三四五", 30, {"一二三", "四五"}},
        {"一二，三", 20, {"一", "二，", "三"}},  // a comma never starts a line
        {"Hi 你好", 40, {"Hi 你", "好"}},
        {"a\nb", 100, {"a", "b"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"no wrapping at all here", 0, {"no wrapping at all here"}},
        {"", 50, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LineBreaker::Break(c.text, c.width, Measure), c.lines);
    }
}

TEST(LineBreaker, NoLineIsWiderThanTheBox) {
    const std::string text = "海浪拍打着沙滩，远处的小屋里亮着一盏灯。The waves break on the sand and a lamp burns far away.";
    for (float width : {30.0f, 55.0f, 90.0f, 140.0f}) {
        std::string joined;
        for (const std::string& line : LineBreaker::Break(text, width, Measure)) {
            EXPECT_LE(Measure(line), width) << line;
            joined += line;
        }
        std::string compact = text;
        // A space at a break is dropped from the lines, so both sides are compared without spaces.
        std::erase(compact, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, compact) << "nothing is lost at width " << width;
    }
}

}  // namespace
