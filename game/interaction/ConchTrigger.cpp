/*
 * Hides the conch at the start and tests the game state every frame; fishEnding and
 * AllStagesCaught must both hold, and a missing gm leaves it hidden.
 */
#include "game/interaction/ConchTrigger.h"

#include "game/flow/Shown.h"

namespace game {

void ConchTrigger::Start() {
    gm = GameManager::gameManagerInstance;
    Hide(conch);
}

void ConchTrigger::Update() {
    if (gm && gm->fishEnding && gm->AllStagesCaught()) Show(conch);
}

REGISTER_COMPONENT(ConchTrigger, Behaviour) {
    type.Field("gm", &ConchTrigger::gm).Field("conch", &ConchTrigger::conch);
}

}  // namespace game
