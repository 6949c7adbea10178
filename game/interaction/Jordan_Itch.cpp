/*
 * Registers the type by name; its behaviour comes from Bystander.
 */
#include "game/interaction/Jordan_Itch.h"

namespace game {

REGISTER_COMPONENT(Jordan_Itch, Bystander) {}

}  // namespace game
