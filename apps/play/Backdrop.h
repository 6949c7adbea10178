#pragma once
// What shows where no shape stands: the sky shading from the horizon up, or the plain backdrop
// colour, with the screen's film over it. Drawn after the solid shapes at the far plane, so the
// depth test leaves every covered pixel unshaded.
#include <string>
#include <vector>

#include "apps/play/GlProgram.h"
#include "apps/play/ScreenFilm.h"
#include "apps/play/WorldShaders.h"
#include "apps/play/WorldView.h"

namespace play {

class Backdrop {
public:
    bool Init(const Gl& gl, GlslDialect glsl, std::string& error);
    ~Backdrop();
    // Expects the depth test on; leaves depth writes, blending and face culling off.
    void Paint(const WorldView& world, const ScreenFilm& film, int width, int height);

private:
    bool Build(GlProgram& program, int features, std::string& error);

    const Gl* gl_ = nullptr;
    GlslDialect glsl_ = GlslDialect::Core330;
    GlProgram programs_[shaders::kFilmVariants];
    GLuint buffer_ = 0;
    std::vector<float> vertices_;
};

}  // namespace play
