/*
 * Supplies the lock's test from hasKey alone; the state is read, not changed.
 */
#include "game/interaction/Gate.h"

namespace game {

bool Gate::Opens(const GameManager& state) const { return state.hasKey; }

REGISTER_COMPONENT(Gate, LockedBox) {}

}  // namespace game
