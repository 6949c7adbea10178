#pragma once
// Text through SDL_ttf: one font file (it must cover Chinese and Latin), opened once per size;
// each line is rendered once into a white texture and tinted when drawn, and textures unused
// for a while are let go.
#include <SDL2/SDL_ttf.h>

#include <map>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "apps/play/QuadPainter.h"

namespace play {

class TextPainter {
public:
    // The font play looks for when none is given (Debian's fonts-wqy-microhei).
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    bool Init(const Gl& gl, const std::string& fontFile, std::string& error);
    ~TextPainter();

    // Wraps to the rectangle's width and places the lines by `alignment` (UpperLeft ...
    // LowerRight). Lines that run past the rectangle's height still show.
    void Draw(QuadPainter& quads, const std::string& text, int size, const std::string& alignment,
              const engine::ScreenRect& rect, const engine::Color& color);
    // Width in pixels of a line at a size.
    float Measure(int size, const std::string& line);
    void EndFrame();

private:
    struct Line {
        GLuint texture = 0;
        int width = 0, height = 0;
        long usedAt = 0;
    };
    TTF_Font* Font(int size);
    const Line& Render(int size, const std::string& line);
    const std::vector<std::string>& Wrapped(int size, const std::string& text, float width);

    const Gl* gl_ = nullptr;
    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<int, std::string>, Line> lines_;
    std::map<std::tuple<int, std::string, int>, std::pair<std::vector<std::string>, long>> wrapped_;
    long frame_ = 0;
    bool ttfStarted_ = false;
};

}  // namespace play
