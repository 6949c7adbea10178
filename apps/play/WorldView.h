#pragma once
// What the world looks like this frame, read from the engine without touching any GPU state:
// the main camera, the shapes to draw, the directional lights and the fog. Hidden objects,
// switched-off renderers or lights and shapes wholly outside the view are left out; shapes
// small on the screen get the coarse meshes.
#include <vector>

#include "apps/play/PrimitiveMesh.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace play {

struct WorldDraw {
    const PrimitiveMesh* mesh = nullptr;
    engine::Matrix4 model{1};
    engine::Color color;
    float distance = 0;  // from the camera, to order see-through shapes back to front
};

struct WorldLight {
    engine::Vector3 direction;  // the way the light travels (the light's forward)
    engine::Color color;        // already times the intensity
};

struct WorldView {
    static constexpr int kMaxLights = 4;
    static constexpr float kNear = 0.3f;
    static constexpr float kFar = 1000.0f;

    bool hasCamera = false;
    engine::Matrix4 view{1};
    engine::Matrix4 projection{1};
    engine::Vector3 cameraPosition{0};
    engine::Color clearColor;
    bool fog = false;
    engine::Color fogColor;
    float fogDensity = 0;
    // With no light at all the shapes show their plain colours rather than going dark.
    float ambient = 1;
    std::vector<WorldDraw> opaque;       // in scene order
    std::vector<WorldDraw> transparent;  // farthest first
    std::vector<WorldLight> lights;      // at most kMaxLights, in scene order

    // Round shapes smaller than this on the screen (radius in pixels) use the coarse meshes.
    static constexpr float kCoarseBelowPixels = 20;

    static WorldView Gather(const engine::Engine& engine, const engine::Vector2& viewport);
    // The sky behind everything when fog is off.
    static engine::Color Sky() { return {0.52f, 0.68f, 0.86f, 1}; }
    static constexpr float kLitAmbient = 0.35f;
};

}  // namespace play
