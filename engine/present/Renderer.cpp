#include "engine/present/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool Renderer::IsPrimitive(const std::string& name) {
    for (const char* p : {"cube", "sphere", "capsule", "cylinder", "plane"})
        if (name == p) return true;
    return false;
}

void Renderer::Awake() {
    if (!IsPrimitive(primitive)) Debug::LogError("Renderer on " + name() + ": unknown primitive '" + primitive + "'");
}

REGISTER_COMPONENT(Renderer, Behaviour) {
    type.Field("primitive", &Renderer::primitive).Field("color", &Renderer::color);
}

}  // namespace engine
