/*
 * Runs a conversation from Interact until ReleasePlayer: the player is held, sentences are typed
 * one after another, and a sentence equal to the choice marker brings up the choice panel instead
 * of text. `isTalking` and `canCont` together decide whether a press advances and whether the
 * dialogue box shows. Update reapplies pause rights, panels and box every frame from this state,
 * so a change to the state is enough to change what is seen.
 */
#include "game/characters/DialogueCharacter.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/present/Cursor.h"
#include "game/flow/Shown.h"
#include "game/player/FirstPersonController.h"

namespace game {

void DialogueCharacter::Interact() {
    if (cr) cr->canCrouch = false;
    isTalking = true;
    HoldPlayer();
    ShowsCursorOnTalk();
    if (firstTime) {
        firstTime = false;
        StartSequence(FirstTime());
    } else {
        StartSequence(Type());
    }
}

Sequence DialogueCharacter::FirstTime() {
    // Blocks advancing and keeps the dialogue box hidden until the meeting animation has had its
    // time; typing starts only after that.
    canCont = false;
    if (myAnimationController) myAnimationController->SetTrigger("toAnim");
    co_await WaitSeconds(firstMeetingSeconds);
    Show(lookAtTrigger);
    canCont = true;
    StartSequence(Type());
}

void DialogueCharacter::NextSentence() {
    // This is -1 for an empty list, which is why the wrap below has a floor of 0.
    const int last = static_cast<int>(sentences.size()) - 1;
    if (index < last) {
        index += 1;
    } else {
        // After the last sentence the talk resumes at `repeatFrom`. With 5 sentences `last` is 4:
        // a `repeatFrom` of 2 gives 1, then 2, while 7 gives 6, which is past the end and falls
        // back to 4.
        index = repeatFrom - 1;
        index = index < last ? index + 1 : std::max(last, 0);
    }
    SetText("");
    StartSequence(Type());
}

void DialogueCharacter::Update() {
    // The press is handled first and the box last, so CheckMarker can clear `canCont` before
    // ShowDialogueBox reads it.
    if (isTalking && AdvancePressed() && canCont && !(pg && pg->GameIsPaused)) NextSentence();
    RecordProgress();
    GuardPause();
    CheckMarker();
    ShowDialogueBox();
}

// Writes the pause rights anew each frame, so a `CanPause` set elsewhere on the same menu lasts
// only until the next Update. An open choice panel takes precedence over leaving, and leaving
// keeps `PauseOverride` as it was.
void DialogueCharacter::GuardPause() {
    if (!pg) return;
    const bool atChoice = choices && choices->activeSelf();
    if (atChoice) {
        pg->CanPause = false;
        pg->PauseOverride = true;
        if (ShowsCursorAtChoice()) Cursor::visible = true;
    } else if (leaving_) {
        pg->CanPause = false;
    } else {
        pg->CanPause = true;
        pg->PauseOverride = false;
    }
}

bool DialogueCharacter::KeyboardAdvance() {
    return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
}

bool DialogueCharacter::IsMarker(const std::string& sentence) { return sentence == choiceMarker; }

void DialogueCharacter::CheckMarker() {
    const std::string* sentence = CurrentSentence();
    if (!sentence || !IsMarker(*sentence)) return;
    // Cleared on every frame the marker is current, so a key press cannot step past the choice.
    canCont = false;
    if (isTalking) {
        Show(choices);
        Hide(tylerText);
        Hide(dialogueSquare);
        Hide(objectiveText);
    } else {
        // The marker is still current but nobody is talking, so the objective comes back in place
        // of the choices.
        Show(objectiveText);
    }
}

void DialogueCharacter::ShowDialogueBox() {
    if (isTalking && canCont) {
        Hide(objectiveText);
        Show(tylerText);
        Show(dialogueSquare);
    } else {
        Hide(tylerText);
        Hide(dialogueSquare);
    }
}

void DialogueCharacter::HoldPlayer() {
    // With its collider off, the interact box cannot be hit again while the talk runs.
    SetInteractBox(false);
    Hide(crosshair);
    if (player)
        if (auto* controller = player->GetComponent<FirstPersonController>()) controller->enabled = false;
}

// Undoes HoldPlayer and also the crouch lock that Interact sets itself. The sentence index and
// `canCont` are left alone.
void DialogueCharacter::ReleasePlayer() {
    if (cr) cr->canCrouch = true;
    isTalking = false;
    Hide(choices);
    SetInteractBox(true);
    Show(crosshair);
    if (player)
        if (auto* controller = player->GetComponent<FirstPersonController>()) controller->enabled = true;
    Cursor::visible = false;
    SetText("");
}

void DialogueCharacter::SetInteractBox(bool enabled) {
    if (!tylerInteractBox) return;
    if (auto* collider = tylerInteractBox->GetComponent<Collider>()) collider->enabled = enabled;
}

// From here GuardPause keeps pausing off even once the choices are hidden; without the flag its
// next run would allow it again.
void DialogueCharacter::BeginLeaving() { leaving_ = true; }

void DialogueCharacter::HideOwnObjects() {
    Hide(blackBox);
    HideLoadingScreen();
    Hide(choices);
    Hide(lookAtTrigger);
}

REGISTER_COMPONENT(DialogueCharacter, Interactable) {
    type.Field("choices", &DialogueCharacter::choices)
        .Field("lookAtTrigger", &DialogueCharacter::lookAtTrigger)
        .Field("blackBox", &DialogueCharacter::blackBox)
        .Field("objectiveText", &DialogueCharacter::objectiveText)
        .Field("tylerText", &DialogueCharacter::tylerText)
        .Field("dialogueSquare", &DialogueCharacter::dialogueSquare);
    RegisterSentenceDialogue(type);
    type.Field("myAnimationController", &DialogueCharacter::myAnimationController)
        .Field("firstTime", &DialogueCharacter::firstTime)
        .Field("canCont", &DialogueCharacter::canCont)
        .Field("isTalking", &DialogueCharacter::isTalking)
        .Field("pg", &DialogueCharacter::pg)
        .Field("cr", &DialogueCharacter::cr)
        .Field("crosshair", &DialogueCharacter::crosshair)
        .Field("player", &DialogueCharacter::player)
        .Field("tylerInteractBox", &DialogueCharacter::tylerInteractBox);
    RegisterLoadingScreen(type);
    type.Field("sceneId", &DialogueCharacter::sceneId).Method("NextSentence", &DialogueCharacter::NextSentence);
}

}  // namespace game
