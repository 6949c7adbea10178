/*
 * Draws lines of text from glyph images stored at one size. Init must load the glyph file first,
 * as measuring and drawing read its glyphs and divide by its size. Render lays the glyphs side by
 * side at the stored size, resamples that image to the requested size and uploads it as a texture.
 */
#include "apps/web/AtlasText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace web {

bool AtlasText::Init(const play::Gl& gl, const std::string& glyphFile, std::string& error) {
    // Kept as a pointer, so gl must outlive this object.
    gl_ = &gl;
    return GlyphFile::Read(glyphFile, file_, error);
}

float AtlasText::Measure(int size, const std::string& line) {
    int width = 0;
    for (size_t i = 0; i < line.size();) {
        uint32_t code = 0;
        i += GlyphFile::DecodeUtf8(line, i, code);
        // Characters without a glyph add no width, matching Render, which skips them. Widths 10
        // and 12 stored at size 32 measure 11 at size 16.
        if (const GlyphFile::Glyph* g = file_.Find(code)) width += g->width;
    }
    return static_cast<float>(width) * Scale(size);
}

void AtlasText::Render(int size, const std::string& text, Line& line) {
    const int h = file_.height;
    // Measured at the file's own size, where the scale is 1, to get the unscaled width.
    const int w = static_cast<int>(std::lround(Measure(file_.size, text)));
    // Nothing to draw: the line is left untouched and no texture is made.
    if (w <= 0) return;
    std::vector<float> cover(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0f);
    int x = 0;
    for (size_t i = 0; i < text.size();) {
        uint32_t code = 0;
        i += GlyphFile::DecodeUtf8(text, i, code);
        const GlyphFile::Glyph* g = file_.Find(code);
        if (!g) continue;
        for (int y = 0; y < h; ++y)
            for (int gx = 0; gx < g->width && x + gx < w; ++gx) {
                float& c = cover[static_cast<size_t>(y * w + x + gx)];
                c = std::max(c, g->alpha[static_cast<size_t>(y * g->width + gx)] / 255.0f);
            }
        x += g->width;
    }
    // Each target pixel averages the baked pixels it covers (or samples the nearest when larger).
    const float scale = Scale(size);
    // At least one pixel each way, so very small sizes still give a valid texture.
    const int tw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * scale)));
    const int th = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * scale)));
    // Starts as opaque white; the loop below replaces the alpha alone, so colour can be applied
    // when drawing.
    std::vector<uint8_t> rgba(static_cast<size_t>(tw) * static_cast<size_t>(th) * 4, 255);
    for (int ty = 0; ty < th; ++ty) {
        // Shrinking 32 rows to 16, row 3 covers source rows 6 and 7. Enlarging 10 rows to 20, row
        // 3 starts at 1 and the max keeps one row in the range, so the average never divides by
        // zero.
        const int y0 = std::min(h - 1, ty * h / th), y1 = std::max(y0 + 1, (ty + 1) * h / th);
        for (int tx = 0; tx < tw; ++tx) {
            const int x0 = std::min(w - 1, tx * w / tw), x1 = std::max(x0 + 1, (tx + 1) * w / tw);
            float sum = 0;
            for (int y = y0; y < y1; ++y)
                for (int sx = x0; sx < x1; ++sx) sum += cover[static_cast<size_t>(y * w + sx)];
            rgba[static_cast<size_t>(ty * tw + tx) * 4 + 3] =
                static_cast<uint8_t>(std::lround(255 * sum / static_cast<float>((y1 - y0) * (x1 - x0))));
        }
    }
    line.texture = Upload(rgba.data(), tw, th, tw * 4);
    line.width = tw;
    line.height = th;
}

}  // namespace web
