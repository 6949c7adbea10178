#pragma once
// The glyphs the browser build draws text with, baked from the desktop's font by apps/glyphs:
//   "GLY1", then u32 little-endian: baked size, line height, line skip, glyph count; then per
//   glyph: u32 code point, u32 width, width x height bytes of coverage (rows top first).
// Every glyph is one line high and as wide as it advances, so a line is its glyphs side by side.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace web {

class GlyphFile {
public:
    static constexpr char kMagic[5] = "GLY1";
    struct Glyph {
        int width = 0;
        std::vector<uint8_t> alpha;
    };

    // False with the reason when the file is missing, short or inconsistent.
    static bool Read(const std::string& path, GlyphFile& out, std::string& error);
    // Bytes used by the character at `at` (at least 1); a broken sequence reads as U+FFFD.
    static size_t DecodeUtf8(const std::string& s, size_t at, uint32_t& code);
    static std::string EncodeUtf8(uint32_t code);

    // The glyph for a character, else the font's "?", else null.
    const Glyph* Find(uint32_t code) const;

    int size = 0, height = 0, lineSkip = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
};

}  // namespace web
