#pragma once
// A scene's own fog, as scene data gives it: applied to RenderSettings when the scene opens.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SceneRenderSettings : public Component {
public:
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;

protected:
    void Awake() override;
};

}  // namespace engine
