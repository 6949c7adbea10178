#pragma once
// Text through SDL_ttf: one font file (it must cover Chinese and Latin), opened once per size.
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>

#include "apps/play/TextLines.h"

namespace play {

class TextPainter : public TextLines {
public:
    // The font play looks for when none is given (Debian's fonts-wqy-microhei).
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    bool Init(const Gl& gl, const std::string& fontFile, std::string& error);
    ~TextPainter() override;

    float Measure(int size, const std::string& line) override;

private:
    TTF_Font* Font(int size);
    bool HasSize(int size) override { return Font(size) != nullptr; }
    float LineSkip(int size) override;
    float Height(int size) override;
    void Render(int size, const std::string& text, Line& line) override;

    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    bool ttfStarted_ = false;
};

}  // namespace play
