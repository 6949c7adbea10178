#pragma once
// Draws a WorldView: lit, fogged primitives, opaque ones first, then see-through ones far to near.
#include <map>
#include <string>

#include "apps/play/GlProgram.h"
#include "apps/play/WorldView.h"

namespace play {

class WorldPainter {
public:
    bool Init(const Gl& gl, bool core, std::string& error);
    ~WorldPainter();
    // Clears to the sky or fog colour and draws the shapes into a viewport of the given size.
    void Paint(const WorldView& world, int width, int height);

private:
    struct GpuMesh {
        GLuint vertices = 0, indices = 0;
        GLsizei count = 0;
    };
    const GpuMesh& Upload(const PrimitiveMesh& mesh);
    void Draw(const WorldDraw& d);

    const Gl* gl_ = nullptr;
    GlProgram program_;
    std::map<const PrimitiveMesh*, GpuMesh> meshes_;
    GLint model_ = -1, normalMatrix_ = -1, color_ = -1;
};

}  // namespace play
