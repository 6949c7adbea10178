#pragma once
// The main light's shadow map: the depth of every solid shape seen along the light, in a square
// box about the camera. The box moves in steps, and the map is drawn again only when the box,
// the light or a caster has moved: a still scene draws it once. Needs framebuffers (3.0 and
// ES 3.0); on a 2.1 context there is none and nothing is shadowed.
#include <cstdint>
#include <string>

#include "apps/play/GlProgram.h"
#include "apps/play/WorldView.h"

namespace play {

class ShadowMap {
public:
    static constexpr float kReach = 28;   // metres about the box's centre that get shadows
    static constexpr float kStep = 4;     // the box's centre moves on a grid this fine
    static constexpr float kGather = 2 * kReach;  // shapes this near the centre may cast into the box

    bool Init(const Gl& gl, GlslDialect glsl, std::string& error);
    ~ShadowMap();
    bool available() const { return framebuffer_ != 0; }
    // The box's centre for a camera at `eye`: the nearest point of the grid.
    static engine::Vector3 Centre(const engine::Vector3& eye);
    // From world space to the map's [-1, 1] box.
    static engine::Matrix4 LightMatrix(const WorldView& world, const WorldLight& light);
    // Draws the depth of `world`'s casters unless the map already holds them as they are;
    // `draw` binds and draws one mesh.
    template <class DrawMesh>
    void Render(const WorldView& world, const engine::Matrix4& lightMatrix, int size, DrawMesh draw);
    GLuint texture() const { return texture_; }
    int renders() const { return renders_; }  // times the map has been drawn

private:
    static uint64_t Signature(const WorldView& world, const engine::Matrix4& lightMatrix, int size);
    void Begin(const engine::Matrix4& lightMatrix, int size);
    void End();

    const Gl* gl_ = nullptr;
    GlProgram program_;
    GLuint framebuffer_ = 0, texture_ = 0;
    GLint model_ = -1;
    int size_ = 0;
    uint64_t drawn_ = 0;  // the signature of what the map holds; 0 for nothing
    int renders_ = 0;
};

template <class DrawMesh>
void ShadowMap::Render(const WorldView& world, const engine::Matrix4& lightMatrix, int size, DrawMesh draw) {
    uint64_t signature = Signature(world, lightMatrix, size);
    if (signature == drawn_) return;
    Begin(lightMatrix, size);
    for (const ShadowCaster& c : world.casters) {
        gl_->UniformMatrix4fv(model_, 1, GL_FALSE, &c.model[0][0]);
        draw(*c.mesh);
    }
    End();
    drawn_ = signature;
    ++renders_;
}

}  // namespace play
