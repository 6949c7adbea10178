// glyphs --font FILE --size PX --out FILE PATH...
// Every character in the UTF-8 files under the PATHs (and printable ASCII), rendered white at
// one size; characters the font lacks are left out and counted.
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "apps/web/GlyphFile.h"

namespace {

// Steps by the byte count DecodeUtf8 returns, so the loop ends only if that count is at least 1
// for any input, broken sequences included. Control characters and DEL are dropped: a newline
// (0x0a) is skipped, a space (0x20) kept.
void Collect(const std::string& text, std::set<uint32_t>& out) {
    for (size_t i = 0; i < text.size();) {
        uint32_t c = 0;
        size_t n = web::GlyphFile::DecodeUtf8(text, i, c);
        if (c >= 0x20 && c != 0x7f) out.insert(c);
        i += n;
    }
}

// Binary mode hands the decoder the bytes as they are on disk. A file that cannot be opened reads
// as empty text and adds nothing.
void CollectFile(const std::filesystem::path& path, std::set<uint32_t>& out) {
    std::ifstream in(path, std::ios::binary);
    Collect(std::string(std::istreambuf_iterator<char>(in), {}), out);
}

// Writes the lowest byte first whatever the machine's own byte order: 300 becomes 2c 01 00 00.
void Put(std::ofstream& out, uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    out.write(reinterpret_cast<const char*>(b), 4);
}

}  // namespace

int main(int argc, char** argv) {
    std::string font, outPath;
    int size = 48;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--font" && i + 1 < argc) font = argv[++i];
        else if (a == "--size" && i + 1 < argc) size = std::atoi(argv[++i]);
        else if (a == "--out" && i + 1 < argc) outPath = argv[++i];
        else paths.push_back(a);
    }
    // atoi gives 0 for text that is no number, so the lower bound catches that too.
    if (font.empty() || outPath.empty() || size < 4 || size > 200) {
        std::fprintf(stderr, "usage: glyphs --font FILE [--size PX] --out FILE PATH...\n");
        return 2;
    }
    std::set<uint32_t> chars;
    for (uint32_t c = 0x20; c < 0x7f; ++c) chars.insert(c);
    for (const std::string& p : paths) {
        std::error_code ec;
        // The error_code overloads report a bad path as false instead of throwing, which leads a
        // missing one to the message below.
        if (std::filesystem::is_directory(p, ec)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file()) CollectFile(e.path(), chars);
        } else if (std::filesystem::is_regular_file(p, ec)) {
            CollectFile(p, chars);
        } else {
            std::fprintf(stderr, "glyphs: no such file or folder: %s\n", p.c_str());
            return 2;
        }
    }
    if (TTF_Init() != 0) return 1;
    TTF_Font* f = TTF_OpenFont(font.c_str(), size);
    if (!f) {
        std::fprintf(stderr, "glyphs: cannot open %s: %s\n", font.c_str(), TTF_GetError());
        return 1;
    }
    const int height = TTF_FontHeight(f);
    struct Glyph {
        uint32_t code;
        int width;
        std::vector<unsigned char> alpha;
    };
    std::vector<Glyph> glyphs;
    int missing = 0;
    for (uint32_t c : chars) {
        if (!TTF_GlyphIsProvided32(f, c)) {
            ++missing;
            continue;
        }
        std::string utf8 = web::GlyphFile::EncodeUtf8(c);
        // White text carries its shape in the alpha channel alone. Converting to RGBA32 fixes the
        // byte order in memory, so alpha is the fourth byte of each pixel on any machine.
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        // The file stores one height for all glyphs, so a surface of another height would not fit
        // its record; it is counted as missing instead.
        if (rgba && rgba->h == height) {
            Glyph g{c, rgba->w, std::vector<unsigned char>(static_cast<size_t>(rgba->w) * static_cast<size_t>(height))};
            // Surface rows are pitch bytes apart, which may be more than width * 4, while alpha is
            // packed tight. In a glyph 10 wide, pixel x 2, y 1 goes to index 12 and comes from
            // byte pitch + 11.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < rgba->w; ++x)
                    g.alpha[static_cast<size_t>(y * rgba->w + x)] =
                        static_cast<const unsigned char*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
            glyphs.push_back(std::move(g));
        } else {
            ++missing;
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
    // The header is the magic and four numbers, 20 bytes in all. Records follow in rising code
    // order, since chars is a sorted set, and each one's length comes from its width and the
    // shared height: 10 wide at height 50 takes 8 + 500 bytes.
    std::ofstream out(outPath, std::ios::binary);
    out.write(web::GlyphFile::kMagic, 4);
    Put(out, static_cast<uint32_t>(size));
    Put(out, static_cast<uint32_t>(height));
    Put(out, static_cast<uint32_t>(TTF_FontLineSkip(f)));
    Put(out, static_cast<uint32_t>(glyphs.size()));
    for (const Glyph& g : glyphs) {
        Put(out, g.code);
        Put(out, static_cast<uint32_t>(g.width));
        out.write(reinterpret_cast<const char*>(g.alpha.data()), static_cast<std::streamsize>(g.alpha.size()));
    }
    TTF_CloseFont(f);
    TTF_Quit();
    if (!out) {
        std::fprintf(stderr, "glyphs: cannot write %s\n", outPath.c_str());
        return 1;
    }
    std::printf("glyphs: %zu glyphs at %d px (%d the font lacks) in %s\n", glyphs.size(), size, missing, outPath.c_str());
    return 0;
}
