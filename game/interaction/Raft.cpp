/*
 * Registers the type only; how it is examined comes from ExclusiveExaminable.
 */
#include "game/interaction/Raft.h"

namespace game {

REGISTER_COMPONENT(Raft, ExclusiveExaminable) {}

}  // namespace game
