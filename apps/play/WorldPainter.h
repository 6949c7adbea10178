#pragma once
// Draws a WorldView: the main light's shadow map, lit and fogged shapes (solid ones near first),
// the sky or backdrop behind them, see-through shapes far to near, then the particles. The
// screen's film (vignette, grain) is laid on by the shaders of the shapes and the backdrop.
#include <map>
#include <string>
#include <vector>

#include "apps/play/Backdrop.h"
#include "apps/play/GlProgram.h"
#include "apps/play/PatternTextures.h"
#include "apps/play/ScreenFilm.h"
#include "apps/play/ShadowMap.h"
#include "apps/play/WorldShaders.h"
#include "apps/play/WorldView.h"

namespace play {

class WorldPainter {
public:
    bool Init(const Gl& gl, GlslDialect glsl, std::string& error);
    ~WorldPainter();
    // Clears to the sky or fog colour and draws the world into a viewport of the given size.
    void Paint(const WorldView& world, int width, int height);
    // World draw calls in the last Paint, for the tests.
    int draws() const { return draws_; }
    // Times the shadow map has been drawn, for the tests.
    int shadowRenders() const { return shadow_.renders(); }

private:
    struct GpuMesh {
        GLuint vertices = 0, indices = 0;
        GLsizei count = 0;
    };
    const GpuMesh& Upload(const PrimitiveMesh& mesh);
    void Bind(const PrimitiveMesh& mesh, bool all);
    void Draw(const WorldDraw& d);
    void Lights(const GlProgram& program, const WorldView& world);
    void Particles(const WorldView& world);

    const Gl* gl_ = nullptr;
    // The world program by its features (shaders::Feature bits), built when first needed; `frame`
    // is the frame whose uniforms it holds.
    struct Variant {
        GlProgram program;
        GLint model = -1, normalMatrix = -1, color = -1, emission = -1, alpha = -1, roughness = -1, wave = -1,
              patternScale = -1;
        long frame = -1;
    };
    bool Build(Variant& v, int features, std::string& error);
    // The variant in use, with this frame's uniforms.
    Variant& Use(int features);
    void FrameUniforms(const GlProgram& program);
    Variant variants_[shaders::kVariants];
    GlslDialect glsl_ = GlslDialect::Core330;
    struct Frame {
        const WorldView* world = nullptr;
        engine::Matrix4 lightMatrix{1};
        int width = 0, height = 0;
    };
    Frame frame_;
    long frameCount_ = 0;
    int frameFeatures_ = 0;  // the bits every shape of the frame shares
    Variant* current_ = nullptr;
    GlProgram particles_;
    ShadowMap shadow_;
    ScreenFilm film_;
    Backdrop backdrop_;
    PatternTextures patterns_;
    std::map<const PrimitiveMesh*, GpuMesh> meshes_;
    GLuint particleBuffer_ = 0;
    std::vector<float> particleVertices_;
    int draws_ = 0;
};

}  // namespace play
