#pragma once
// Text laid out the same way whatever draws the glyphs: wrapped to the rectangle's width, placed
// by `alignment` (UpperLeft ... LowerRight), light text with a dark rim. Each line is rendered
// once into a white texture by the subclass and tinted when drawn; lines unused for a while are
// let go. play renders lines with the font file, the browser from glyphs baked at build time.
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "apps/play/QuadPainter.h"

namespace play {

class TextLines {
public:
    virtual ~TextLines();

    // Lines that run past the rectangle's height still show.
    void Draw(QuadPainter& quads, const std::string& text, int size, const std::string& alignment,
              const engine::ScreenRect& rect, const engine::Color& color);
    // Width in pixels of a line at a size.
    virtual float Measure(int size, const std::string& line) = 0;
    void EndFrame();

protected:
    static constexpr int kMaxSize = 400;
    struct Line {
        GLuint texture = 0;
        int width = 0, height = 0;
        long usedAt = 0;
    };
    // Whether a font of this size is at hand, its line spacing and its height in pixels.
    virtual bool HasSize(int size) = 0;
    virtual float LineSkip(int size) = 0;
    virtual float Height(int size) = 0;
    // Fills `line` with a texture of `text` at `size` (left empty when it cannot be made).
    virtual void Render(int size, const std::string& text, Line& line) = 0;
    // Makes a white texture whose alpha is `rgba`'s rows, `pitch` bytes apart.
    GLuint Upload(const void* rgba, int width, int height, int pitch);

    const Gl* gl_ = nullptr;

private:
    const Line& Cached(int size, const std::string& line);
    const std::vector<std::string>& Wrapped(int size, const std::string& text, float width);

    std::map<std::pair<int, std::string>, Line> lines_;
    std::map<std::tuple<int, std::string, int>, std::pair<std::vector<std::string>, long>> wrapped_;
    long frame_ = 0;
};

}  // namespace play
