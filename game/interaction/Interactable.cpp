/*
 * Registers the common base of usable objects, exposing promptMessage and BaseInteract by name.
 */
#include "game/interaction/Interactable.h"

namespace game {

REGISTER_COMPONENT(Interactable, Behaviour) {
    type.Field("promptMessage", &Interactable::promptMessage).Method("BaseInteract", &Interactable::BaseInteract);
}

}  // namespace game
