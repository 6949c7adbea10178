/*
 * Registers the goal; five fronds fail its test and six pass.
 */
#include "game/interaction/GoToCutscene9.h"

namespace game {

REGISTER_COMPONENT(GoToCutscene9, LevelGoal) {}

}  // namespace game
