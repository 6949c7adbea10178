/*
 * Fetches the game state through the base Start, then hides its own panels, and takes its advance
 * from the keyboard.
 */
#include "game/characters/Tyler_Itch.h"

namespace game {

void Tyler_Itch::Start() {
    OrderingCharacter::Start();
    HideOwnObjects();
}

bool Tyler_Itch::AdvancePressed() const { return KeyboardAdvance(); }

REGISTER_COMPONENT(Tyler_Itch, OrderingCharacter) {}

}  // namespace game
