/*
 * Runs a fixed order each frame: animator step, skip fill, marker check, key press, skip check. A
 * press therefore reaches the animator and the marker check one frame later, because both run
 * before the key is polled. The counter and the sentence index move separately, so counter keeps
 * growing on presses after the last sentence.
 */
#include "game/flow/CutsceneManager.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace game {

void CutsceneManager::Start() {
    StartSequence(Type());
    CutscenePlayer::Start();
}

void CutsceneManager::Update() {
    if (myAnimationController) myAnimationController->SetInteger("toAnim", counter);
    ShowSkipFill();
    CheckMarker();
    if (Input::GetKeyDown(KeyCode::Return) || TouchInput::GetButtonDown("Space")) {
        counter += 1;
        NextSentence();
    }
    CheckSkip();
}

void CutsceneManager::CheckMarker() {
    const std::string* current = CurrentSentence();
    if (!current) return;
    const std::string& line = *current;
    // The plain load is asked again every frame until the scene changes; the delayed one once.
    if (line == plainLoadMarker) {
        SceneManager::LoadScene(sceneId);
    } else if (line == delayedLoadMarker && !oneTime) {
        // Latched before the start, so later frames on the same line do not begin a second delayed
        // load.
        oneTime = true;
        StartSequence(LoadLevel(delay));
    }
}

void CutsceneManager::NextSentence() {
    // The last line stays the current one: further presses only clear the caption.
    if (index < static_cast<int>(sentences.size()) - 1) {
        // With three sentences this is reached at index 0 and 1 only; the signed cast turns an
        // empty list into -1, so index 0 stays put.
        index += 1;
        SetText("");
        StartSequence(Type());
    } else {
        SetText("");
    }
}

REGISTER_COMPONENT(CutsceneManager, CutscenePlayer) {
    type.Field("fadeOutAnimController", &CutsceneManager::fadeOutAnimController)
        .Field("secondsToFadeOut", &CutsceneManager::secondsToFadeOut)
        .Field("myAnimationController", &CutsceneManager::myAnimationController)
        .Field("counter", &CutsceneManager::counter);
    RegisterSentenceDialogue(type);
    type.Field("oneTime", &CutsceneManager::oneTime)
        .Method("NextSentence", &CutsceneManager::NextSentence);
}

}  // namespace game
