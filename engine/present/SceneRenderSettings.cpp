/*
 * Copies a scene's look into the shared RenderSettings at wake and restores the defaults when a
 * scene unloads; a reset after the new scene woke would wipe its values.
 */
#include "engine/present/SceneRenderSettings.h"

#include "engine/core/GameObject.h"
#include "engine/present/RenderSettings.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
// Fog goes back to the defaults whenever a scene is replaced, before the new one wakes.
struct FogReset : EngineSystem {
    // Clears sky, ambient light, vignette and grain too, so the next scene inherits none of them.
    void SceneUnloading() override { RenderSettings::Reset(); }
};

[[maybe_unused]] const bool reset = Engine::AddStaticReset([] {
    RenderSettings::Reset();
    Engine::Current().System<FogReset>();
});
}  // namespace

// Copies once: later changes to these fields do not reach RenderSettings, and of two such
// components the last to wake wins.
void SceneRenderSettings::Awake() {
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::sky = sky;
    RenderSettings::ambientLight = ambientLight;
    RenderSettings::vignette = vignette;
    RenderSettings::grain = grain;
}

REGISTER_COMPONENT(SceneRenderSettings, Component) {
    type.Field("fog", &SceneRenderSettings::fog)
        .Field("fogColor", &SceneRenderSettings::fogColor)
        .Field("fogDensity", &SceneRenderSettings::fogDensity)
        .Choice("sky", &SceneRenderSettings::sky, RenderSettings::Skies())
        .Field("ambientLight", &SceneRenderSettings::ambientLight)
        .Field("vignette", &SceneRenderSettings::vignette)
        .Field("grain", &SceneRenderSettings::grain);
}

}  // namespace engine
