#include "engine/present/Light.h"

#include "engine/core/GameObject.h"

namespace engine {

REGISTER_COMPONENT(Light, Behaviour) { type.Field("color", &Light::color).Field("intensity", &Light::intensity); }

}  // namespace engine
