/*
 * Registers the goal; six seals fail its test and seven pass.
 */
#include "game/interaction/GoToCutscene11.h"

namespace game {

REGISTER_COMPONENT(GoToCutscene11, LevelGoal) {}

}  // namespace game
