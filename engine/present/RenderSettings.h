#pragma once
// The open scene's fog. Each scene starts from the defaults below (fog off) unless it carries a
// SceneRenderSettings; what the game writes lasts until the scene is replaced.
#include "engine/core/Math.h"

namespace engine {

struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline float fogDensity = 0.01f;

    static void Reset() {
        fog = false;
        fogColor = {0.5f, 0.5f, 0.5f, 1};
        fogDensity = 0.01f;
    }
};

}  // namespace engine
