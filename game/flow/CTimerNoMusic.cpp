/*
 * Registers the no-music timer cutscene, exposing its skip fade time as data.
 */
#include "game/flow/CTimerNoMusic.h"

namespace game {

REGISTER_COMPONENT(CTimerNoMusic, TimedCutscene) { type.Field("timeToWait", &CTimerNoMusic::timeToWait); }

}  // namespace game
