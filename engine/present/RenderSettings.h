#pragma once
// The open scene's fog. Each scene starts from the defaults below (fog off) unless it carries a
// SceneRenderSettings; what the game writes lasts until the scene is replaced. `sky` is what
// shows behind everything where fog does not hide it ("day", "dusk", "night" or "" for a plain
// backdrop), `ambientLight` the light that reaches every surface in a lit scene, `vignette` and
// `grain` (0..1) how much the screen darkens at its edges and flickers like film.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline float fogDensity = 0.01f;
    static inline std::string sky;
    static inline Color ambientLight{0.35f, 0.35f, 0.35f, 1};
    static inline float vignette = 0;
    static inline float grain = 0;

    static const std::vector<std::string>& Skies() {
        static const std::vector<std::string> names = {"", "day", "dusk", "night"};
        return names;
    }

    static void Reset() {
        fog = false;
        fogColor = {0.5f, 0.5f, 0.5f, 1};
        fogDensity = 0.01f;
        sky.clear();
        ambientLight = {0.35f, 0.35f, 0.35f, 1};
        vignette = 0;
        grain = 0;
    }
};

}  // namespace engine
