/*
 * Gives the dialogue's choices their effect: ordering starts a sequence that fades out and then
 * loads `sceneId`, hearing more steps to the next sentence and lets the talk go on, and walking
 * away hands the player back without moving `index`.
 */
#include "game/characters/OrderingCharacter.h"

#include "game/flow/Fade.h"
#include "game/flow/Shown.h"

namespace game {

void OrderingCharacter::Start() { gm = GameManager::gameManagerInstance; }

void OrderingCharacter::OrderFood() {
    isTalking = false;
    Hide(choices);
    StartSequence(LoadLevel());
}

Sequence OrderingCharacter::LoadLevel() {
    if (pg) pg->CanPause = false;
    BeginLeaving();
    Show(blackBox);
    // The load starts only when the fade sequence has finished, with the black box already shown.
    co_await Fade(fadeOutController, secondsToFadeOut);
    co_await LoadSceneAsync(sceneId);
}

void OrderingCharacter::TalkToMe() {
    NextSentence();
    Hide(choices);
    canCont = true;
}

void OrderingCharacter::ExitChoice() { ReleasePlayer(); }

REGISTER_COMPONENT(OrderingCharacter, DialogueCharacter) {
    type.Field("gm", &OrderingCharacter::gm)
        .Field("fadeOutController", &OrderingCharacter::fadeOutController)
        .Field("secondsToFadeOut", &OrderingCharacter::secondsToFadeOut)
        .Method("OrderFood", &OrderingCharacter::OrderFood)
        .Method("TalkToMe", &OrderingCharacter::TalkToMe)
        .Method("ExitChoice", &OrderingCharacter::ExitChoice);
}

}  // namespace game
