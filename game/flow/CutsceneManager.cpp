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
    if (index < 0 || index >= static_cast<int>(sentences.size())) return;
    const std::string& line = sentences[static_cast<size_t>(index)];
    // The plain load is asked again every frame until the scene changes; the delayed one once.
    if (line == plainLoadMarker) {
        SceneManager::LoadScene(sceneId);
    } else if (line == delayedLoadMarker && !oneTime) {
        oneTime = true;
        StartSequence(LoadLevel(delay));
    }
}

void CutsceneManager::NextSentence() {
    // The last line stays the current one: further presses only clear the caption.
    if (index < static_cast<int>(sentences.size()) - 1) {
        index += 1;
        SetCaption("");
        StartSequence(Type());
    } else {
        SetCaption("");
    }
}

Sequence CutsceneManager::Type() {
    if (index >= 0 && index < static_cast<int>(sentences.size())) SetCaption(sentences[static_cast<size_t>(index)]);
    co_await NextFrame();
}

void CutsceneManager::SetCaption(const std::string& line) {
    if (textDisplay) textDisplay->text = line;
}

REGISTER_COMPONENT(CutsceneManager, CutscenePlayer) {
    type.Field("fadeOutAnimController", &CutsceneManager::fadeOutAnimController)
        .Field("secondsToFadeOut", &CutsceneManager::secondsToFadeOut)
        .Field("myAnimationController", &CutsceneManager::myAnimationController)
        .Field("counter", &CutsceneManager::counter)
        .Field("textDisplay", &CutsceneManager::textDisplay)
        .Field("sentences", &CutsceneManager::sentences)
        .Field("index", &CutsceneManager::index)
        .Field("oneTime", &CutsceneManager::oneTime)
        .Method("NextSentence", &CutsceneManager::NextSentence);
}

}  // namespace game
