#pragma once
// What the world looks like this frame, read from the engine without touching any GPU state:
// the main camera, the shapes to draw (primitives and shapes made in code), the lights, the
// fog and sky, and the particles as billboards. Hidden objects, switched-off renderers or lights
// and shapes wholly outside the view are left out; shapes small on the screen get the coarse
// meshes. The quality level decides how much of this the painter spends time on.
#include <string>
#include <vector>

#include "apps/play/PrimitiveMesh.h"
#include "apps/play/RenderQuality.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace play {

struct WorldDraw {
    const PrimitiveMesh* mesh = nullptr;
    engine::Matrix4 model{1};
    engine::Color color;
    engine::Color emission{0, 0, 0, 1};
    int pattern = 0;  // an index into Renderer::Textures(); 0 for none
    float patternScale = 1;
    float roughness = 1;
    float wave = 0;       // height of the waves rolling over a water surface
    float distance = 0;   // from the camera: opaque shapes are drawn near first, see-through far first
};

// A solid shape's depth in the main light's shadow map (the ground and the sea only take shadows).
struct ShadowCaster {
    const void* id = nullptr;  // the same shape from frame to frame
    const PrimitiveMesh* mesh = nullptr;
    engine::Matrix4 model{1};
};

struct WorldLight {
    enum class Kind { Directional, Point, Spot };
    Kind kind = Kind::Directional;
    engine::Vector3 position{0};
    engine::Vector3 direction{0, -1, 0};  // the way the light travels (the light's forward)
    engine::Color color;                  // already times the intensity
    float range = 10;
    float cosCone = -2;  // cosine of half the spot's angle; below -1 for a point light
    bool shadows = false;
};

struct Billboard {
    engine::Vector3 position;
    float size = 0.1f;
    engine::Color color;
    bool additive = false;
};

struct WorldView {
    static constexpr int kMaxDirectional = 2;
    static constexpr int kMaxLocal = 4;
    static constexpr int kMaxParticlesPerEffect = 256;
    static constexpr float kNear = 0.3f;
    static constexpr float kFar = 1000.0f;

    RenderQuality quality;
    bool hasCamera = false;
    engine::Matrix4 view{1};
    engine::Matrix4 projection{1};
    engine::Vector3 cameraPosition{0};
    engine::Vector3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0};
    float time = 0;  // game seconds, for waves
    engine::Color clearColor;
    bool fog = false;
    engine::Color fogColor;
    float fogDensity = 0;
    std::string sky;  // "day", "dusk", "night" or "" (a plain backdrop)
    bool skyShows = false;  // a named sky that the fog does not wholly hide
    float vignette = 0, grain = 0;  // as the scene asks and the quality allows
    // With no light at all the shapes show their plain colours rather than going dark.
    engine::Color ambient{1, 1, 1, 1};
    std::vector<WorldDraw> opaque;         // nearest first, so hidden pixels are not shaded
    std::vector<WorldDraw> transparent;    // farthest first
    // Solid shapes about the shadow map's centre, in view or not (one behind the eye still
    // shades what is in front of it), in scene order.
    std::vector<ShadowCaster> casters;
    engine::Vector3 shadowCentre{0};
    std::vector<WorldLight> lights;        // directional, at most kMaxDirectional, in scene order
    std::vector<WorldLight> locals;        // point and spot, the kMaxLocal nearest the camera
    std::vector<Billboard> particles;

    static WorldView Gather(const engine::Engine& engine, const engine::Vector2& viewport);
    // The backdrop where nothing stands when fog is off.
    static engine::Color Sky() { return {0.52f, 0.68f, 0.86f, 1}; }
    // The ambient light of a lit scene that sets none of its own.
    static constexpr float kLitAmbient = 0.35f;
    // The sky seen along a direction: a plain backdrop is one colour, a named sky shades from its
    // horizon (the fog's colour in fog) up, less the thicker the fog.
    engine::Color SkyAlong(const engine::Vector3& direction) const;
    // The ray through a point of the screen (pixels from the lower left) of the given size.
    engine::Vector3 RayThrough(engine::Vector2 pixel, engine::Vector2 viewport) const;
    // The first directional light that casts shadows, or null.
    const WorldLight* ShadowLight() const;
};

}  // namespace play
