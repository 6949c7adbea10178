/*
 * Start blanks the objective line and launches a sequence that writes, fades and clears it between
 * timed waits.
 */
#include "game/interaction/Objective.h"

namespace game {

void Objective::Start() {
    if (objective) objective->text = "";
    StartSequence(ShowObjective());
}

Sequence Objective::ShowObjective() {
    co_await WaitSeconds(2);
    if (audioData) audioData->Play();
    if (objective) objective->text = textDisplay;
    co_await WaitSeconds(5);
    if (myAnimationController) myAnimationController->SetTrigger("toAnim");
    co_await WaitSeconds(2.5f);
    // Reached 9.5 s after the start (2 + 5 + 2.5); a fade-out longer than 2.5 s would be cut off
    // here.
    if (objective) objective->text = "";
}

REGISTER_COMPONENT(Objective, Behaviour) {
    type.Field("objective", &Objective::objective)
        .Field("textDisplay", &Objective::textDisplay)
        .Field("audioData", &Objective::audioData)
        .Field("myAnimationController", &Objective::myAnimationController);
}

}  // namespace game
