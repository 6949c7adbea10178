#pragma once
// Flat and textured rectangles in screen pixels (origin at the bottom left, y up), blended over
// what is already drawn: the UI's whole vocabulary. Rectangles are gathered and drawn together
// until the texture changes (flat ones use a white texel), so a page of panels is one draw.
#include <string>
#include <vector>

#include "apps/play/GlProgram.h"
#include "engine/core/Math.h"
#include "engine/present/UIRect.h"

namespace play {

class QuadPainter {
public:
    bool Init(const Gl& gl, GlslDialect glsl, std::string& error);
    ~QuadPainter();

    void Begin(int width, int height);
    void Fill(const engine::ScreenRect& r, const engine::Color& color);
    // A flat rectangle shading from `bottom` to `top`.
    void Shade(const engine::ScreenRect& r, const engine::Color& bottom, const engine::Color& top);
    // An outline `thickness` pixels wide, inside the rectangle.
    void Frame(const engine::ScreenRect& r, const engine::Color& color, float thickness);
    // A texture whose first row is its top, tinted by `color`; `repeat` times across and up.
    void Texture(const engine::ScreenRect& r, GLuint texture, const engine::Color& color,
                 engine::Vector2 offset = {0, 0}, engine::Vector2 repeat = {1, 1});
    void End();
    // Draw calls made since Begin, for the tests of the batching.
    int draws() const { return draws_; }

private:
    void Quad(const engine::ScreenRect& r, const engine::Color& bottom, const engine::Color& top, GLuint texture,
              engine::Vector2 offset, engine::Vector2 repeat);
    void Flush();

    const Gl* gl_ = nullptr;
    GlProgram program_;
    GLuint buffer_ = 0, white_ = 0, bound_ = 0;
    std::vector<float> vertices_;
    int draws_ = 0;
};

}  // namespace play
