/*
 * Makes the colour and the pointer switch reachable by field name.
 */
#include "engine/present/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

REGISTER_COMPONENT(Graphic, Behaviour) { type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget); }

}  // namespace engine
