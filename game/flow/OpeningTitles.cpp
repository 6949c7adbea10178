/*
 * Adds a fade trigger on its own wait beside the inherited timed load.
 */
#include "game/flow/OpeningTitles.h"

#include "game/flow/Fade.h"

namespace game {

void OpeningTitles::Start() {
    // The base start launches the load wait, so both waits count from the same moment.
    SimplifiedTimer::Start();
    StartSequence(FadeOutLater());
}

Sequence OpeningTitles::FadeOutLater() {
    co_await WaitSeconds(fadeDelay);
    if (myAnimationController) myAnimationController->SetTrigger("toAnim");
}

REGISTER_COMPONENT(OpeningTitles, SimplifiedTimer) {
    type.Field("fadeDelay", &OpeningTitles::fadeDelay).Field("myAnimationController", &OpeningTitles::myAnimationController);
}

}  // namespace game
