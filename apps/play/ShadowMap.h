#pragma once
// The main light's shadow map: the depth of every solid shape seen along the light, in a square
// box that follows the camera. Needs framebuffers (3.0 and ES 3.0); on a 2.1 context there is
// none and nothing is shadowed.
#include <string>

#include "apps/play/GlProgram.h"
#include "apps/play/WorldView.h"

namespace play {

class ShadowMap {
public:
    static constexpr float kReach = 28;  // metres about the camera that get shadows

    bool Init(const Gl& gl, GlslDialect glsl, std::string& error);
    ~ShadowMap();
    bool available() const { return framebuffer_ != 0; }
    // From world space to the map's [-1, 1] box.
    static engine::Matrix4 LightMatrix(const WorldView& world, const WorldLight& light);
    // Draws the depth of `world`'s solid shapes; `draw` binds and draws one mesh.
    template <class DrawMesh>
    void Render(const WorldView& world, const engine::Matrix4& lightMatrix, int size, DrawMesh draw);
    GLuint texture() const { return texture_; }

private:
    void Begin(const engine::Matrix4& lightMatrix, int size);
    void End();

    const Gl* gl_ = nullptr;
    GlProgram program_;
    GLuint framebuffer_ = 0, texture_ = 0;
    GLint model_ = -1;
    int size_ = 0;
};

template <class DrawMesh>
void ShadowMap::Render(const WorldView& world, const engine::Matrix4& lightMatrix, int size, DrawMesh draw) {
    Begin(lightMatrix, size);
    for (const WorldDraw& d : world.opaque) {
        if (!d.castsShadow || d.distance > kReach * 3) continue;
        gl_->UniformMatrix4fv(model_, 1, GL_FALSE, &d.model[0][0]);
        draw(*d.mesh);
    }
    End();
}

}  // namespace play
