// The browser's glyph file: what the baker writes reads back, and a broken file is refused
// with its reason, never read past its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/web/GlyphFile.h"

namespace {

// Writes a number as four bytes, lowest first, whatever the byte order of the machine: Le(16) is
// 10 00 00 00 in hex.
std::string Le(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// A file of 2 px high glyphs: 'A' 3 wide and '?' 1 wide, then `tail` appended.
std::string TwoGlyphs() {
    // After the four magic bytes come size, height, line skip and glyph count, then each glyph as
    // code, width and width x height alpha bytes: 3 x 2 = 6 for 'A' and 1 x 2 = 2 for '?'.
    return std::string("GLY1") + Le(16) + Le(2) + Le(3) + Le(2) + Le('A') + Le(3) + "abcdef" + Le('?') + Le(1) + "gh";
}

// The path is the same for every call in a run, so a test must finish with one file before it
// writes the next.
std::filesystem::path Write(const std::string& bytes) {
    auto path = std::filesystem::temp_directory_path() / ("glyphs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bin");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(GlyphFile, ReadsWhatTheBakerWrites) {
    auto path = Write(TwoGlyphs());
    web::GlyphFile file;
    std::string error;
    ASSERT_TRUE(web::GlyphFile::Read(path, file, error)) << error;
    EXPECT_EQ(file.size, 16);
    EXPECT_EQ(file.height, 2);
    EXPECT_EQ(file.lineSkip, 3);
    // Find returns a pointer that is dereferenced below, so a null has to end the test here.
    ASSERT_NE(file.Find('A'), nullptr);
    EXPECT_EQ(file.Find('A')->width, 3);
    EXPECT_EQ(std::string(file.Find('A')->alpha.begin(), file.Find('A')->alpha.end()), "abcdef");
    // A character the font did not bake falls back to its question mark.
    EXPECT_EQ(file.Find(0x4E00), file.Find('?'));
    std::filesystem::remove(path);
}

TEST(GlyphFile, RefusesBrokenFiles) {
    const std::string good = TwoGlyphs();
    // Ten bytes end in the middle of the height field. Dropping the last byte damages '?', which
    // is glyph 1 counting from 0. The too wide glyph needs 0x7FFFFFFF x 2 bytes, more than a
    // signed 32-bit integer holds, so the size check must not overflow.
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a glyph file"},
        {"wrong magic", "GLY2" + good.substr(4), "not a glyph file"},
        {"short header", good.substr(0, 10), "a broken header"},
        {"zero height", "GLY1" + Le(16) + Le(0) + Le(3) + Le(0), "a broken header"},
        {"huge count", "GLY1" + Le(16) + Le(2) + Le(3) + Le(0xFFFFFFFF), "a broken header"},
        {"cut in a glyph", good.substr(0, good.size() - 1), "glyph 1 runs past the end"},
        {"glyph too wide", "GLY1" + Le(16) + Le(2) + Le(3) + Le(1) + Le('A') + Le(0x7FFFFFFF), "glyph 0 runs past the end"},
    };
    for (const auto& c : cases) {
        auto path = Write(c.bytes);
        web::GlyphFile file;
        // A marker value that no case contains, to show that Read leaves its output alone on
        // failure.
        file.size = 7;
        std::string error;
        EXPECT_FALSE(web::GlyphFile::Read(path, file, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(file.size, 7) << c.what << ": a refused file leaves what was there";
        std::filesystem::remove(path);
    }
}

TEST(GlyphFile, Utf8RoundTripsAndBrokenBytesReadAsReplacement) {
    // One code for each UTF-8 length, from one byte to four.
    for (uint32_t code : {0x41u, 0xE9u, 0x4E2Du, 0x1F41Fu}) {
        std::string s = web::GlyphFile::EncodeUtf8(code);
        uint32_t back = 0;
        EXPECT_EQ(web::GlyphFile::DecodeUtf8(s, 0, back), s.size());
        EXPECT_EQ(back, code);
    }
    // A sequence cut short, a byte that cannot start one, and a lead byte followed by plain
    // letters.
    const struct {
        std::string bytes;
    } broken[] = {{"\xE4\xB8"}, {"\xFF"}, {"\xE4\x41\x41"}};
    for (const auto& b : broken) {
        uint32_t code = 0;
        // Only the bad byte is consumed, so in the third case decoding can resume at the first 'A'
        // and lose neither letter.
        EXPECT_EQ(web::GlyphFile::DecodeUtf8(b.bytes, 0, code), 1u);
        EXPECT_EQ(code, 0xFFFDu);
    }
}

}  // namespace
