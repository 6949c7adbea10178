#pragma once
// Draws a WorldView: the sky, the main light's shadow map, lit and fogged shapes (solid ones near
// first, see-through ones far to near), the particles, then the screen effects (vignette, grain).
#include <map>
#include <string>
#include <vector>

#include "apps/play/GlProgram.h"
#include "apps/play/PatternTextures.h"
#include "apps/play/ShadowMap.h"
#include "apps/play/WorldShaders.h"
#include "apps/play/WorldView.h"

namespace play {

class QuadPainter;

class WorldPainter {
public:
    bool Init(const Gl& gl, GlslDialect glsl, std::string& error);
    ~WorldPainter();
    // Clears to the sky or fog colour and draws the world into a viewport of the given size;
    // the sky and the screen effects go through `quads`.
    void Paint(const WorldView& world, QuadPainter& quads, int width, int height);
    // World draw calls in the last Paint, for the tests.
    int draws() const { return draws_; }

private:
    struct GpuMesh {
        GLuint vertices = 0, indices = 0;
        GLsizei count = 0;
    };
    const GpuMesh& Upload(const PrimitiveMesh& mesh);
    void Bind(const PrimitiveMesh& mesh, bool all);
    void Draw(const WorldDraw& d);
    void Lights(const WorldView& world);
    void Sky(const WorldView& world, QuadPainter& quads, int width, int height);
    void Particles(const WorldView& world);
    void Effects(const WorldView& world, QuadPainter& quads, int width, int height);

    const Gl* gl_ = nullptr;
    // The world program by its features (shaders::Feature bits), built when first needed.
    struct Variant {
        GlProgram program;
        GLint model = -1, normalMatrix = -1, color = -1, emission = -1, alpha = -1, roughness = -1, wave = -1,
              patterned = -1, patternScale = -1;
    };
    bool Build(Variant& v, int features, std::string& error);
    Variant variants_[shaders::kVariants];
    GlslDialect glsl_ = GlslDialect::Core330;
    int features_ = 0;
    Variant* current_ = nullptr;
    GlProgram particles_;
    ShadowMap shadow_;
    PatternTextures patterns_;
    std::map<const PrimitiveMesh*, GpuMesh> meshes_;
    GLuint particleBuffer_ = 0, vignette_ = 0, grain_ = 0;
    std::vector<float> particleVertices_;
    int draws_ = 0;
    long frame_ = 0;
};

}  // namespace play
