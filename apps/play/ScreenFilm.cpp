/*
 * Picks the shader bits for a frame's vignette and grain, owns the grain texture, and sets the
 * film uniforms of a program that draws the picture. Apply expects the strengths that Features was
 * given for that program, and the program must be in use, since Uniform calls act on the current
 * one. Init comes first, because Apply works through the Gl it stores.
 */
#include "apps/play/ScreenFilm.h"

#include <cstdint>
#include <vector>

#include "apps/play/WorldShaders.h"

namespace play {

int ScreenFilm::Features(float vignette, float grain) {
    return (vignette > 0 ? shaders::kVignette : 0) | (grain > 0 ? shaders::kGrain : 0);
}

void ScreenFilm::Init(const Gl& gl) {
    gl_ = &gl;
    // Grey specks, one texel a pixel.
    std::vector<unsigned char> texels(static_cast<size_t>(kGrainSize * kGrainSize * 4));
    uint32_t s = 12345;
    for (size_t i = 0; i < texels.size(); i += 4) {
        s = s * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a multiply-and-add generator repeat
        // after short cycles.
        auto g = static_cast<unsigned char>(s >> 24);
        texels[i] = texels[i + 1] = texels[i + 2] = g;
        texels[i + 3] = 255;
    }
    grain_ = gl.MakeTexture(kGrainSize, kGrainSize, texels.data(), GL_NEAREST, GL_REPEAT);
}

ScreenFilm::~ScreenFilm() {
    if (grain_) gl_->DeleteTextures(1, &grain_);
}

void ScreenFilm::NextFrame() { ++frame_; }

void ScreenFilm::Apply(const GlProgram& program, float vignette, float grain, int width, int height) const {
    if (Features(vignette, grain) == 0) return;
    const Gl& gl = *gl_;
    // The darkest corner is 200/255 black at full strength; grain mixes in at 40/255 of a third.
    const float film[4] = {2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height), vignette * 200 / 255,
                           grain * 0.35f * 40 / 255};
    gl.Uniform4fv(program.Uniform("uFilm"), 1, film);
    if (grain > 0) {
        // The grain moves every frame, as film's does.
        uint32_t s = frame_ * 2654435761u;
        gl.Uniform2f(program.Uniform("uGrainOffset"), static_cast<float>(s & 0xff) / 256, static_cast<float>((s >> 8) & 0xff) / 256);
        gl.Uniform1i(program.Uniform("uGrain"), kGrainUnit);
        gl.ActiveTexture(GL_TEXTURE0 + kGrainUnit);
        gl.BindTexture(GL_TEXTURE_2D, grain_);
        // Unit 0 is made active again so that later binds do not replace the grain on its own
        // unit.
        gl.ActiveTexture(GL_TEXTURE0);
    }
}

}  // namespace play
