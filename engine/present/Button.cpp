/*
 * Registers the button as a Selectable, with `onClick` settable from scene data.
 */
#include "engine/present/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

REGISTER_COMPONENT(Button, Selectable) { type.Field("onClick", &Button::onClick); }

}  // namespace engine
