#pragma once
// The vignette and the film grain, laid over the picture by the shaders that draw it (the world's
// and the backdrop's) rather than by passes of their own: on the software rasteriser a full-screen
// blended pass costs as much as shading the whole scene once more. Each pixel darkens towards the
// corners and mixes with a grain texel that moves every frame.
#include "apps/play/GlProgram.h"
#include "engine/core/Math.h"

namespace play {

class ScreenFilm {
public:
    // The shader bits (shaders::kVignette, shaders::kGrain) a frame with these strengths needs.
    static int Features(float vignette, float grain);

    void Init(const Gl& gl);
    ~ScreenFilm();
    // Moves the grain; once a frame.
    void NextFrame();
    // Sets the uniforms of a program built with Features(vignette, grain) for a screen of this size.
    void Apply(const GlProgram& program, float vignette, float grain, int width, int height) const;

private:
    static constexpr int kGrainSize = 128;
    static constexpr GLint kGrainUnit = 3;
    const Gl* gl_ = nullptr;
    GLuint grain_ = 0;
    unsigned frame_ = 0;
};

}  // namespace play
