#pragma once
// Flat and textured rectangles in screen pixels (origin at the bottom left, y up), blended over
// what is already drawn: the UI's whole vocabulary.
#include <string>

#include "apps/play/GlProgram.h"
#include "engine/core/Math.h"
#include "engine/present/UIRect.h"

namespace play {

class QuadPainter {
public:
    bool Init(const Gl& gl, bool core, std::string& error);
    ~QuadPainter();

    void Begin(int width, int height);
    void Fill(const engine::ScreenRect& r, const engine::Color& color);
    // An outline `thickness` pixels wide, inside the rectangle.
    void Frame(const engine::ScreenRect& r, const engine::Color& color, float thickness);
    // A texture whose first row is its top, tinted by `color`.
    void Texture(const engine::ScreenRect& r, GLuint texture, const engine::Color& color);
    void End();

private:
    void Quad(const engine::ScreenRect& r, const engine::Color& color, bool textured);

    const Gl* gl_ = nullptr;
    GlProgram program_;
    GLuint buffer_ = 0;
    GLint color_ = -1, textured_ = -1;
};

}  // namespace play
