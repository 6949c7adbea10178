/*
 * Supplies the lock's test: all three flags must be set, so two are not enough.
 */
#include "game/interaction/Corpse.h"

namespace game {

bool Corpse::Opens(const GameManager& state) const { return state.hasKnife && state.hasDynamite && state.hasLighter; }

REGISTER_COMPONENT(Corpse, LockedBox) {}

}  // namespace game
