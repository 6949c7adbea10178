#include "game/interaction/Conch.h"

#include "engine/present/Cursor.h"
#include "engine/runtime/Time.h"
#include "game/flow/Shown.h"
#include "game/player/FirstPersonController.h"

namespace game {

void Conch::Start() {
    gm = GameManager::gameManagerInstance;
    Hide(conchChoice);
    HideLoadingScreen();
}

void Conch::Interact() {
    if (pg) pg->PauseOverride = true;
    Show(conchChoice);
    Hide(crosshair);
    Hide(playerUI);
    SetMovement(false);
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
    Time::timeScale = 0;
}

// A crouch held when the panel opened is kept until it closes.
void Conch::Update() {
    if (!conchChoice || !conchChoice->activeSelf()) return;
    if (pg) pg->CanPause = false;
    if (cr && cr->isCrouching) cr->crouchOverride = true;
}

void Conch::CloseMenu() {
    if (pg) pg->PauseOverride = false;
    if (cr) cr->crouchOverride = false;
    Hide(conchChoice);
    Show(crosshair);
    Show(playerUI);
    if (pg) pg->CanPause = true;
    SetMovement(true);
    Cursor::lockState = CursorLockMode::Confined;
    Cursor::visible = false;
    Time::timeScale = 1;
}

// The panel, cursor and movement are left as they are: the scene change replaces them.
void Conch::LoadConch() {
    Time::timeScale = 1;
    if (gm) gm->ResetForConch();
    if (pg) pg->CanPause = false;
    StartSequence(LoadSceneAsync(sceneId));
}

void Conch::SetMovement(bool on) {
    if (!player) return;
    if (auto* controller = player->GetComponent<FirstPersonController>()) controller->enabled = on;
}

REGISTER_COMPONENT(Conch, Interactable) {
    type.Field("conchChoice", &Conch::conchChoice)
        .Field("crosshair", &Conch::crosshair)
        .Field("playerUI", &Conch::playerUI)
        .Field("player", &Conch::player)
        .Field("pg", &Conch::pg)
        .Field("gm", &Conch::gm)
        .Field("cr", &Conch::cr);
    RegisterLoadingScreen(type);
    type.Field("sceneId", &Conch::sceneId).Method("CloseMenu", &Conch::CloseMenu).Method("LoadConch", &Conch::LoadConch);
}

}  // namespace game
