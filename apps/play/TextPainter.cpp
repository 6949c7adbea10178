/*
 * Draws wrapped, aligned text with SDL_ttf, rendering lines to white textures that are tinted as
 * they are painted. Draw gets its line breaks from Wrapped, which measures with Measure, then
 * takes a texture for each non-empty line from Render. Fonts, line textures and wrappings are
 * cached, the last two stamped with the current frame number. EndFrame advances that number and
 * drops stale entries, so it should run once per frame. Init must succeed before text can appear,
 * and the Gl it is given must outlive the painter.
 */
#include "apps/play/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "apps/play/LineBreaker.h"
#include "engine/core/Log.h"

namespace play {

using namespace engine;

namespace {
constexpr long kKeepFrames = 120;
constexpr int kMaxSize = 400;
}  // namespace

// Opens size 16 at once, so a missing or unreadable font file is reported here instead of showing
// up later as absent text.
bool TextPainter::Init(const Gl& gl, const std::string& fontFile, std::string& error) {
    gl_ = &gl;
    fontFile_ = fontFile;
    if (TTF_Init() != 0) {
        error = std::string("no text rendering: ") + TTF_GetError();
        return false;
    }
    // Set before the font is tried, so the destructor still shuts SDL_ttf down when opening the
    // file fails.
    ttfStarted_ = true;
    if (!Font(16)) {
        error = "cannot open the font " + fontFile + ": " + TTF_GetError();
        return false;
    }
    return true;
}

TextPainter::~TextPainter() {
    for (auto& [key, line] : lines_) gl_->DeleteTextures(1, &line.texture);
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextPainter::Font(int size) {
    size = std::clamp(size, 1, kMaxSize);
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), size);
    // Failures are not stored, so the next request for this size tries the file again.
    if (font) fonts_[size] = font;
    return font;
}

float TextPainter::Measure(int size, const std::string& line) {
    TTF_Font* font = Font(size);
    int w = 0, h = 0;
    if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

const TextPainter::Line& TextPainter::Render(int size, const std::string& text) {
    // The text is white whatever colour Draw wants, so colour is not part of the key and the rim
    // shares the texture with the text.
    auto [it, fresh] = lines_.try_emplace({size, text});
    Line& line = it->second;
    line.usedAt = frame_;
    // A line that failed to render stays cached with texture 0 and is not retried until EndFrame
    // drops it; Draw skips it meanwhile.
    if (!fresh) return line;
    TTF_Font* font = Font(size);
    SDL_Surface* rendered = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    // RGBA32 means bytes in the order R, G, B, A on any machine, which is what GL_RGBA with
    // GL_UNSIGNED_BYTE reads.
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
        gl_->GenTextures(1, &line.texture);
        gl_->BindTexture(GL_TEXTURE_2D, line.texture);
        gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl_->PixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Surface rows may be padded, and GL counts the row length in pixels: a pitch of 256 bytes
        // is 64.
        gl_->PixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
        gl_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
        // This is global GL state; left set, it would skew later uploads of other widths.
        gl_->PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        line.width = rgba->w;
        line.height = rgba->h;
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(rendered);
    return line;
}

const std::vector<std::string>& TextPainter::Wrapped(int size, const std::string& text, float width) {
    // Width is keyed in whole pixels, so 200.2 and 200.8 share one wrapping.
    auto key = std::make_tuple(size, text, static_cast<int>(width));
    auto it = wrapped_.find(key);
    if (it == wrapped_.end()) {
        auto lines = LineBreaker::Break(text, width, [&](std::string_view s) { return Measure(size, std::string(s)); });
        it = wrapped_.emplace(key, std::make_pair(std::move(lines), 0L)).first;
    }
    it->second.second = frame_;
    return it->second.first;
}

void TextPainter::Draw(QuadPainter& quads, const std::string& text, int size, const std::string& alignment,
                       const ScreenRect& rect, const Color& color) {
    size = std::clamp(size, 1, kMaxSize);
    TTF_Font* font = Font(size);
    if (!font || text.empty() || color.a <= 0) return;
    const auto& lines = Wrapped(size, text, rect.width);
    float skip = static_cast<float>(TTF_FontLineSkip(font));
    // The last line counts its font height, not a full skip: three lines with skip 20 and height
    // 18 make 58.
    float block = skip * static_cast<float>(lines.size() - 1) + static_cast<float>(TTF_FontHeight(font));
    bool upper = alignment.starts_with("Upper"), lower = alignment.starts_with("Lower");
    bool left = alignment.ends_with("Left"), right = alignment.ends_with("Right");
    // Y points up and `top` is the upper edge of the first line. For a block of 58 in a rectangle
    // at y 100, height 100, it is 200 for Upper, 158 for Lower and 179 for the middle.
    float top = upper ? rect.y + rect.height : lower ? rect.y + block : rect.y + (rect.height + block) / 2;
    // Light text gets a dark rim, so a HUD line stays readable over bright sand and sky.
    const bool rimmed = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.5f;
    // Rim offset grows with the text: 1 pixel at size 18, 2 at size 40.
    const float d = std::max(1.0f, std::round(static_cast<float>(size) / 18));
    const Color rim{0, 0, 0, color.a * 0.6f};
    for (const std::string& s : lines) {
        if (!s.empty()) {
            const Line& line = Render(size, s);
            float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
            float x = std::round(left ? rect.x : right ? rect.x + rect.width - w : rect.x + (rect.width - w) / 2);
            float y = std::round(top - h);
            if (line.texture && rimmed)
                for (auto [dx, dy] : {std::pair{-d, 0.0f}, {d, 0.0f}, {0.0f, -d}, {0.0f, d}, {-d, -d}, {d, d}, {-d, d}, {d, -d}})
                    quads.Texture({x + dx, y + dy, w, h}, line.texture, rim);
            if (line.texture) quads.Texture({x, y, w, h}, line.texture, color);
        }
        // Empty lines draw nothing but still move down, which keeps blank lines in the text.
        top -= skip;
    }
}

void TextPainter::EndFrame() {
    ++frame_;
    std::erase_if(lines_, [&](auto& entry) {
        // Something last used in frame 0 survives 120 calls and goes at the 121st. The texture is
        // deleted here because the map entry holds just its handle.
        if (frame_ - entry.second.usedAt <= kKeepFrames) return false;
        gl_->DeleteTextures(1, &entry.second.texture);
        return true;
    });
    std::erase_if(wrapped_, [&](auto& entry) { return frame_ - entry.second.second > kKeepFrames; });
}

}  // namespace play
