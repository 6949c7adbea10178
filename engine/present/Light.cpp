/*
 * Registers a light's fields and the list of kinds its type is chosen from.
 */
#include "engine/present/Light.h"

#include "engine/core/GameObject.h"

namespace engine {

// directional() compares against the first spelling here, so the two must change together.
const std::vector<std::string>& Light::Types() {
    static const std::vector<std::string> names = {"Directional", "Point", "Spot"};
    return names;
}

REGISTER_COMPONENT(Light, Behaviour) {
    type.Choice("type", &Light::type, Light::Types())
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows);
}

}  // namespace engine
