#include "game/characters/TylerExtra.h"

#include "engine/present/Cursor.h"
#include "game/flow/Shown.h"

namespace game {

void TylerExtra::Start() { HideOwnObjects(); }

void TylerExtra::ShowsCursorOnTalk() { Cursor::visible = true; }

void TylerExtra::GoToGame() {
    isTalking = false;
    Hide(choices);
    StartSequence(LoadLevel());
}

// The exit animations play out before the screen goes black: 1.3 s to the snap, 0.7 s more to
// the black box, then 2 s before the load.
Sequence TylerExtra::LoadLevel() {
    BeginLeaving();
    if (bumpsAnim) bumpsAnim->SetTrigger("toAnim");
    Hide(choices);
    if (myAnimationController) myAnimationController->SetTrigger("getOut");
    co_await WaitSeconds(1.3f);
    if (snap) snap->Play();
    co_await WaitSeconds(0.7f);
    Show(blackBox);
    co_await WaitSeconds(2);
    co_await LoadSceneAsync(sceneId);
}

void TylerExtra::ExitChoice() {
    canCont = true;
    Hide(choices);
    NextSentence();
    ReleasePlayer();
}

REGISTER_COMPONENT(TylerExtra, DialogueCharacter) {
    type.Field("bumpsAnim", &TylerExtra::bumpsAnim)
        .Field("snap", &TylerExtra::snap)
        .Method("GoToGame", &TylerExtra::GoToGame)
        .Method("ExitChoice", &TylerExtra::ExitChoice);
}

}  // namespace game
