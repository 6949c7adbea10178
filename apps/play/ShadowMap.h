#pragma once
// The main light's shadow map: the depth of every solid shape seen along the light, in a square
// box about the camera that moves in steps. Shapes that keep still are drawn into a map of their
// own only when the box, the light or that set changes (a still scene draws it once); a frame
// with shapes in motion (a bird, the player walking) copies that map and adds just those. Needs
// framebuffers (3.0 and ES 3.0); on a 2.1 context there is none and nothing is shadowed.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "apps/play/GlProgram.h"
#include "apps/play/WorldView.h"

namespace play {

class ShadowMap {
public:
    static constexpr float kReach = 28;   // metres about the box's centre that get shadows
    static constexpr float kStep = 4;     // the box's centre moves on a grid this fine
    static constexpr float kGather = 2 * kReach;  // shapes this near the centre may cast into the box
    static constexpr long kSettleFrames = 30;     // a shape that moved this recently is in motion

    bool Init(const Gl& gl, GlslDialect glsl, std::string& error);
    ~ShadowMap();
    bool available() const { return framebuffers_[0] != 0; }
    // The box's centre for a camera at `eye`: the nearest point of the grid.
    static engine::Vector3 Centre(const engine::Vector3& eye);
    // From world space to the map's [-1, 1] box.
    static engine::Matrix4 LightMatrix(const WorldView& world, const WorldLight& light);
    // Brings the map up to `world`'s casters; `draw` binds and draws one mesh.
    template <class DrawMesh>
    void Render(const WorldView& world, const engine::Matrix4& lightMatrix, int size, DrawMesh draw);
    GLuint texture() const { return textures_[moving_.empty() ? kStill : kLive]; }
    int renders() const { return renders_; }  // times the still shapes' map has been drawn

private:
    enum { kStill, kLive };
    struct Track {
        uint64_t pose = 0;
        long moved = -1000000, seen = 0;
    };
    static uint64_t Pose(const ShadowCaster& c);
    // Sorts the casters into still and moving; the signature of the still ones' map.
    uint64_t Sort(const WorldView& world, const engine::Matrix4& lightMatrix, int size);
    void Begin(int map, const engine::Matrix4& lightMatrix, int size, bool clear);
    void End();
    void CopyStillToLive();

    const Gl* gl_ = nullptr;
    GlProgram program_;
    GLuint framebuffers_[2] = {}, textures_[2] = {};
    GLint model_ = -1;
    int size_ = 0;
    uint64_t drawn_ = 0;  // the signature of what the still map holds; 0 for nothing
    int renders_ = 0;
    long frame_ = 0;
    std::unordered_map<const void*, Track> tracks_;
    std::vector<const ShadowCaster*> still_, moving_;
};

template <class DrawMesh>
void ShadowMap::Render(const WorldView& world, const engine::Matrix4& lightMatrix, int size, DrawMesh draw) {
    auto drawAll = [&](const std::vector<const ShadowCaster*>& casters) {
        for (const ShadowCaster* c : casters) {
            gl_->UniformMatrix4fv(model_, 1, GL_FALSE, &c->model[0][0]);
            draw(*c->mesh);
        }
    };
    uint64_t signature = Sort(world, lightMatrix, size);
    if (signature != drawn_) {
        Begin(kStill, lightMatrix, size, true);
        drawAll(still_);
        End();
        drawn_ = signature;
        ++renders_;
    }
    if (moving_.empty()) return;
    CopyStillToLive();
    Begin(kLive, lightMatrix, size, false);
    drawAll(moving_);
    End();
}

}  // namespace play
