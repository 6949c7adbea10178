#include "apps/play/Backdrop.h"

namespace play {

using namespace engine;

bool Backdrop::Build(GlProgram& program, int features, std::string& error) {
    std::string defines = shaders::WorldDefines(features);
    return program.Build(*gl_, glsl_, shaders::kBackdropVertex, (defines + shaders::kBackdropFragment).c_str(),
                         {"aPosition", "aColor"}, error);
}

bool Backdrop::Init(const Gl& gl, GlslDialect glsl, std::string& error) {
    gl_ = &gl;
    glsl_ = glsl;
    gl.GenBuffers(1, &buffer_);
    // The plainest and the fullest now, so a fault in the shaders shows at start.
    const int fullest = shaders::kVignette | shaders::kGrain;
    return Build(programs_[0], 0, error) && Build(programs_[fullest], fullest, error);
}

Backdrop::~Backdrop() {
    if (buffer_) gl_->DeleteBuffers(1, &buffer_);
}

void Backdrop::Paint(const WorldView& world, const ScreenFilm& film, int width, int height) {
    const int features = ScreenFilm::Features(world.vignette, world.grain);
    // Without a sky or film, the clear colour is already the whole backdrop.
    if (!world.skyShows && features == 0) return;
    GlProgram& program = programs_[features];
    if (!program.built()) {
        std::string error;
        if (!Build(program, features, error)) return;  // the fullest was built at start, so this is not expected
    }
    const Gl& gl = *gl_;
    // Bands across the screen, each shading between the sky seen at its edges.
    const int bands = world.skyShows ? 16 : 1;
    Vector2 size(static_cast<float>(width), static_cast<float>(height));
    vertices_.clear();
    auto corner = [&](float x, float y, const Color& c) { vertices_.insert(vertices_.end(), {x, y, c.r, c.g, c.b, 1.0f}); };
    for (int i = 0; i < bands; ++i) {
        float y0 = size.y * static_cast<float>(i) / static_cast<float>(bands);
        float y1 = size.y * static_cast<float>(i + 1) / static_cast<float>(bands);
        Color bottom = world.skyShows ? world.SkyAlong(world.RayThrough({size.x / 2, y0}, size)) : world.clearColor;
        Color top = world.skyShows ? world.SkyAlong(world.RayThrough({size.x / 2, y1}, size)) : world.clearColor;
        corner(0, y0, bottom), corner(size.x, y0, bottom), corner(size.x, y1, top);
        corner(0, y0, bottom), corner(size.x, y1, top), corner(0, y1, top);
    }
    program.Use();
    gl.Uniform2f(program.Uniform("uScreen"), size.x, size.y);
    film.Apply(program, world.vignette, world.grain, width, height);
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.DepthFunc(GL_LEQUAL);  // the far plane itself, where the depth was cleared
    gl.Disable(GL_BLEND);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(), GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(6 * sizeof(float));
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / 6));
    gl.DepthFunc(GL_LESS);
}

}  // namespace play
