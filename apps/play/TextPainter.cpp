#include "apps/play/TextPainter.h"

#include <algorithm>

namespace play {

bool TextPainter::Init(const Gl& gl, const std::string& fontFile, std::string& error) {
    gl_ = &gl;
    fontFile_ = fontFile;
    if (TTF_Init() != 0) {
        error = std::string("no text rendering: ") + TTF_GetError();
        return false;
    }
    ttfStarted_ = true;
    if (!Font(16)) {
        error = "cannot open the font " + fontFile + ": " + TTF_GetError();
        return false;
    }
    return true;
}

TextPainter::~TextPainter() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextPainter::Font(int size) {
    size = std::clamp(size, 1, kMaxSize);
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), size);
    if (font) fonts_[size] = font;
    return font;
}

float TextPainter::LineSkip(int size) { return static_cast<float>(TTF_FontLineSkip(Font(size))); }
float TextPainter::Height(int size) { return static_cast<float>(TTF_FontHeight(Font(size))); }

float TextPainter::Measure(int size, const std::string& line) {
    TTF_Font* font = Font(size);
    int w = 0, h = 0;
    if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

void TextPainter::Render(int size, const std::string& text, Line& line) {
    TTF_Font* font = Font(size);
    SDL_Surface* rendered = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
        line.texture = Upload(rgba->pixels, rgba->w, rgba->h, rgba->pitch);
        line.width = rgba->w;
        line.height = rgba->h;
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(rendered);
}

}  // namespace play
