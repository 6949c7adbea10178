/*
 * Registers the timer cutscene, adding its skip fade time to the inherited fields.
 */
#include "game/flow/CutsceneTimer.h"

namespace game {

REGISTER_COMPONENT(CutsceneTimer, TimedCutscene) { type.Field("secondsToFadeOut", &CutsceneTimer::secondsToFadeOut); }

}  // namespace game
