/*
 * Overrides Record to clear gotJordan when a game state is present.
 */
#include "game/interaction/Jordan.h"

namespace game {

void Jordan::Record() {
    if (gm) gm->gotJordan = false;
}

REGISTER_COMPONENT(Jordan, Bystander) {}

}  // namespace game
