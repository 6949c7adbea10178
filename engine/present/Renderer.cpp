/*
 * Holds the names a renderer may use for its shape, mesh and texture, and registers its fields
 * with those lists as the choices. Nothing is drawn here; the work at run time is the check of the
 * primitive name at wake.
 */
#include "engine/present/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

const std::vector<std::string>& Renderer::Primitives() {
    static const std::vector<std::string> names = {"cube", "sphere", "capsule", "cylinder", "plane"};
    return names;
}

const std::vector<std::string>& Renderer::Meshes() {
    // The empty entry is a valid choice and leaves the primitive shape in use.
    static const std::vector<std::string> names = {"",       "terrain", "water",  "palm",  "plant",   "rock",
                                                   "raft",   "pier",    "lighthouse", "car", "lamp",  "tunnel",
                                                   "human",  "seal",    "boss",       "diner"};
    return names;
}

const std::vector<std::string>& Renderer::Textures() {
    static const std::vector<std::string> names = {"", "noise", "stripes", "planks", "tiles"};
    return names;
}

bool Renderer::IsPrimitive(const std::string& name) {
    // Both iterators must come from one vector, which holds because Primitives() returns a
    // reference to the same static list.
    return std::find(Primitives().begin(), Primitives().end(), name) != Primitives().end();
}

void Renderer::Awake() {
    // Only reports: the unknown name stays in place.
    if (!IsPrimitive(primitive)) Debug::LogError("Renderer on " + name() + ": unknown primitive '" + primitive + "'");
}

REGISTER_COMPONENT(Renderer, Behaviour) {
    type.Choice("primitive", &Renderer::primitive, Renderer::Primitives())
        .Choice("mesh", &Renderer::mesh, Renderer::Meshes())
        .Field("params", &Renderer::params)
        .Field("seed", &Renderer::seed)
        .Field("color", &Renderer::color)
        .Field("emission", &Renderer::emission)
        .Choice("texture", &Renderer::texture, Renderer::Textures())
        .Field("textureScale", &Renderer::textureScale)
        .Field("roughness", &Renderer::roughness);
}

}  // namespace engine
