/*
 * Collects rectangles as triangles and draws them in batches. Init must succeed before Begin, and
 * drawing calls go between Begin and End, because Begin sets the program, blending and buffer
 * binding that Flush relies on. The public drawing calls all end in Quad, which flushes when the
 * texture changes, so rectangles still land in call order. The Gl object given to Init is kept by
 * pointer and must outlive the painter.
 */
#include "apps/play/QuadPainter.h"

namespace play {

using namespace engine;

namespace {
constexpr int kFloats = 8;  // x, y, u, v, r, g, b, a

// Maps pixels to clip space: on a screen 1280 wide, x = 0 goes to -1, 640 to 0 and 1280 to 1.
const char* kVertex = R"(
ATTRIBUTE vec2 aPosition;
ATTRIBUTE vec2 aUv;
ATTRIBUTE vec4 aColor;
uniform vec2 uScreen;
VARYING vec2 vUv;
VARYING vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
uniform sampler2D uTexture;
VARYING vec2 vUv;
VARYING vec4 vColor;
void main() {
    FRAG_COLOR = vColor * TEXTURE(uTexture, vUv);
}
)";
}  // namespace

bool QuadPainter::Init(const Gl& gl, GlslDialect glsl, std::string& error) {
    gl_ = &gl;
    if (!program_.Build(gl, glsl, kVertex, kFragment, {"aPosition", "aUv", "aColor"}, error)) return false;
    gl.GenBuffers(1, &buffer_);
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = gl.MakeTexture(1, 1, white, GL_NEAREST, GL_REPEAT);
    return true;
}

QuadPainter::~QuadPainter() {
    if (buffer_) gl_->DeleteBuffers(1, &buffer_);
    if (white_) gl_->DeleteTextures(1, &white_);
}

void QuadPainter::Begin(int width, int height) {
    const Gl& gl = *gl_;
    gl.Viewport(0, 0, width, height);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    // Alpha has its own factors so that drawing does not lower the target's alpha: 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    gl.Uniform2f(program_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    gl.Uniform1i(program_.Uniform("uTexture"), 0);
    gl.ActiveTexture(GL_TEXTURE0);
    // Bound before the pointers are set, as they attach to the buffer bound at that moment. It
    // must stay bound for the BufferData in Flush.
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint a = 0; a < 3; ++a) gl.EnableVertexAttribArray(a);
    const auto stride = static_cast<GLsizei>(kFloats * sizeof(float));
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    bound_ = 0;
    draws_ = 0;
}

void QuadPainter::Flush() {
    if (vertices_.empty()) return;
    gl_->BindTexture(GL_TEXTURE_2D, bound_);
    gl_->BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                    GL_STREAM_DRAW);
    gl_->DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloats));
    vertices_.clear();
    ++draws_;
}

void QuadPainter::Quad(const ScreenRect& r, const Color& bottom, const Color& top, GLuint texture, Vector2 offset,
                       Vector2 repeat) {
    if (r.width <= 0 || r.height <= 0 || (bottom.a <= 0 && top.a <= 0)) return;
    if (texture != bound_) {
        // Has to come before bound_ changes, or the waiting vertices would be drawn with the new
        // texture.
        Flush();
        bound_ = texture;
    }
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // v runs from the top (0) down, as surfaces are stored.
    float u0 = offset.x, u1 = offset.x + repeat.x, vTop = offset.y, vBottom = offset.y + repeat.y;
    auto corner = [&](float x, float y, float u, float v, const Color& c) {
        vertices_.insert(vertices_.end(), {x, y, u, v, c.r, c.g, c.b, c.a});
    };
    corner(x0, y0, u0, vBottom, bottom);
    corner(x1, y0, u1, vBottom, bottom);
    corner(x1, y1, u1, vTop, top);
    corner(x0, y0, u0, vBottom, bottom);
    corner(x1, y1, u1, vTop, top);
    corner(x0, y1, u0, vTop, top);
}

void QuadPainter::Fill(const ScreenRect& r, const Color& color) { Quad(r, color, color, white_, {0, 0}, {1, 1}); }

void QuadPainter::Shade(const ScreenRect& r, const Color& bottom, const Color& top) {
    Quad(r, bottom, top, white_, {0, 0}, {1, 1});
}

// The side strips leave out the corners, so a translucent colour is not blended twice there. For a
// height of 50 and t = 2 they are 46 high; once 2 * t reaches the height, Quad drops them.
void QuadPainter::Frame(const ScreenRect& r, const Color& color, float t) {
    Fill({r.x, r.y, r.width, t}, color);
    Fill({r.x, r.y + r.height - t, r.width, t}, color);
    Fill({r.x, r.y + t, t, r.height - 2 * t}, color);
    Fill({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, color);
}

void QuadPainter::Texture(const ScreenRect& r, GLuint texture, const Color& color, Vector2 offset, Vector2 repeat) {
    Quad(r, color, color, texture, offset, repeat);
}

// Draws the last batch, which would otherwise stay in vertices_. Depth testing and face culling
// remain off from Begin, so later drawing that needs them must enable them.
void QuadPainter::End() {
    Flush();
    for (GLuint a = 0; a < 3; ++a) gl_->DisableVertexAttribArray(a);
    gl_->Disable(GL_BLEND);
}

}  // namespace play
