/*
 * Gates the opening on the hasCrank flag of the game state.
 */
#include "game/interaction/Valve.h"

namespace game {

bool Valve::Opens(const GameManager& state) const { return state.hasCrank; }

REGISTER_COMPONENT(Valve, LockedBox) {}

}  // namespace game
