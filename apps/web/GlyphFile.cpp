/*
 * Loads the baked glyph file into a table keyed by code point, and converts between UTF-8 text and
 * the code points that Find looks up. Read checks the magic, the header and then each glyph
 * against the bytes left. It fills a local GlyphFile that replaces the caller's only once the
 * whole file has passed, so a failed read leaves the old glyphs in place.
 */
#include "apps/web/GlyphFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace web {

namespace {
constexpr uint32_t kMaxGlyphs = 65536;
constexpr uint32_t kMaxPixels = 512;
}  // namespace

size_t GlyphFile::DecodeUtf8(const std::string& s, size_t at, uint32_t& code) {
    const auto b = static_cast<unsigned char>(s[at]);
    // The lead byte's high bits give the length: 0xE2 >> 4 is 14, so three bytes. A stray
    // continuation byte, or 0xF8 and above, gives 0.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || at + n > s.size()) {
        code = 0xFFFD;
        return 1;
    }
    // The mask keeps the lead byte's payload: for n = 3 it is 0x0F, and E2 82 AC builds 0x2, 0x82,
    // then 0x20AC.
    code = n == 1 ? b : b & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[at + i]);
        if ((c >> 6) != 2) {
            // Only the lead byte is used up, so a good character right after a cut-short one is
            // still decoded.
            code = 0xFFFD;
            return 1;
        }
        code = (code << 6) | (c & 0x3F);
    }
    return n;
}

std::string GlyphFile::EncodeUtf8(uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

const GlyphFile::Glyph* GlyphFile::Find(uint32_t code) const {
    auto it = glyphs.find(code);
    if (it == glyphs.end()) it = glyphs.find('?');
    return it == glyphs.end() ? nullptr : &it->second;
}

bool GlyphFile::Read(const std::string& path, GlyphFile& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    size_t at = 0;
    auto u32 = [&](uint32_t& v) {
        if (bytes.size() - at < 4) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        at += 4;
        return true;
    };
    uint32_t size = 0, height = 0, skip = 0, count = 0;
    // The iterators leave the stream's state alone, so !in means the open failed; an empty file
    // that opened fails at the magic instead.
    if (!in && bytes.empty()) {
        error = path + ": cannot be read";
        return false;
    }
    if (bytes.size() < 4 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        error = path + ": not a glyph file";
        return false;
    }
    at = 4;
    if (!u32(size) || !u32(height) || !u32(skip) || !u32(count) || height == 0 || height > kMaxPixels ||
        size == 0 || count > kMaxGlyphs) {
        error = path + ": a broken header";
        return false;
    }
    GlyphFile file;
    file.size = static_cast<int>(size);
    file.height = static_cast<int>(height);
    file.lineSkip = static_cast<int>(skip);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t code = 0, width = 0;
        // Both factors are capped at 512 before they are multiplied, so the product is at most
        // 262144 and cannot wrap.
        if (!u32(code) || !u32(width) || width > kMaxPixels || bytes.size() - at < width * height) {
            error = path + ": glyph " + std::to_string(i) + " runs past the end";
            return false;
        }
        Glyph& g = file.glyphs[code];
        g.width = static_cast<int>(width);
        g.alpha.assign(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + width * height));
        at += width * height;
    }
    out = std::move(file);
    return true;
}

}  // namespace web
