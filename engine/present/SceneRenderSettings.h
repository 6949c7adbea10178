#pragma once
// A scene's own fog, sky, ambient light and screen effects, as scene data gives them: applied to RenderSettings when the scene opens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SceneRenderSettings : public Component {
public:
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    std::string sky;
    Color ambientLight{0.35f, 0.35f, 0.35f, 1};
    float vignette = 0;
    float grain = 0;

protected:
    void Awake() override;
};

}  // namespace engine
