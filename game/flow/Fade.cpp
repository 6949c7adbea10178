/*
 * Fires the fader's trigger if one is wired, and waits either way.
 */
#include "game/flow/Fade.h"

namespace game {
using namespace engine;

Sequence Fade(AnimatorRef fader, float seconds) {
    if (fader) fader->SetTrigger("toAnim");
    co_await WaitSeconds(seconds);
}

}  // namespace game
