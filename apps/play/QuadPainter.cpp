#include "apps/play/QuadPainter.h"

namespace play {

using namespace engine;

namespace {
const char* kVertex = R"(
ATTRIBUTE vec2 aPosition;
ATTRIBUTE vec2 aUv;
uniform vec2 uScreen;
VARYING vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uTextured;
VARYING vec2 vUv;
void main() {
    vec4 c = uColor;
    if (uTextured == 1) c *= TEXTURE(uTexture, vUv);
    FRAG_COLOR = c;
}
)";
}  // namespace

bool QuadPainter::Init(const Gl& gl, bool core, std::string& error) {
    gl_ = &gl;
    if (!program_.Build(gl, core, kVertex, kFragment, {"aPosition", "aUv"}, error)) return false;
    color_ = program_.Uniform("uColor");
    textured_ = program_.Uniform("uTextured");
    gl.GenBuffers(1, &buffer_);
    return true;
}

QuadPainter::~QuadPainter() {
    if (buffer_) gl_->DeleteBuffers(1, &buffer_);
}

void QuadPainter::Begin(int width, int height) {
    const Gl& gl = *gl_;
    gl.Viewport(0, 0, width, height);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    gl.Uniform2f(program_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    gl.Uniform1i(program_.Uniform("uTexture"), 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl.EnableVertexAttribArray(0);
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
}

void QuadPainter::Quad(const ScreenRect& r, const Color& color, bool textured) {
    if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // Two triangles; v runs from the top (0) down, as surfaces are stored.
    const float v[] = {x0, y0, 0, 1, x1, y0, 1, 1, x1, y1, 1, 0, x0, y0, 0, 1, x1, y1, 1, 0, x0, y1, 0, 0};
    gl_->BufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
    gl_->Uniform4fv(color_, 1, &color.r);
    gl_->Uniform1i(textured_, textured ? 1 : 0);
    gl_->DrawArrays(GL_TRIANGLES, 0, 6);
}

void QuadPainter::Fill(const ScreenRect& r, const Color& color) { Quad(r, color, false); }

void QuadPainter::Frame(const ScreenRect& r, const Color& color, float t) {
    Fill({r.x, r.y, r.width, t}, color);
    Fill({r.x, r.y + r.height - t, r.width, t}, color);
    Fill({r.x, r.y + t, t, r.height - 2 * t}, color);
    Fill({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, color);
}

void QuadPainter::Texture(const ScreenRect& r, GLuint texture, const Color& color) {
    gl_->BindTexture(GL_TEXTURE_2D, texture);
    Quad(r, color, true);
}

void QuadPainter::End() {
    gl_->DisableVertexAttribArray(1);
    gl_->DisableVertexAttribArray(0);
    gl_->Disable(GL_BLEND);
}

}  // namespace play
