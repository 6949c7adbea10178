/*
 * Runs a choice panel over stopped game time. Interact takes away the HUD, the movement and the
 * pause menu, and Update keeps the hold up while the panel shows. The panel's controls then end it
 * in one of two ways: CloseMenu undoes the steps, or LoadConch resets the game state and loads
 * sceneId.
 */
#include "game/interaction/Conch.h"

#include "engine/present/Cursor.h"
#include "engine/runtime/Time.h"
#include "game/flow/Shown.h"
#include "game/interaction/Overlay.h"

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
    SetMovement(player, false);
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
    Time::timeScale = 0;
}

void Conch::Update() { HoldWhileShown(conchChoice, pg, cr); }

void Conch::CloseMenu() {
    if (pg) pg->PauseOverride = false;
    if (cr) cr->crouchOverride = false;
    // Update's hold depends on the panel showing, so the panel has to be hidden for CanPause to
    // stay true.
    Hide(conchChoice);
    Show(crosshair);
    Show(playerUI);
    if (pg) pg->CanPause = true;
    SetMovement(player, true);
    Cursor::lockState = CursorLockMode::Confined;
    Cursor::visible = false;
    Time::timeScale = 1;
}

// The panel, cursor and movement are left as they are: the scene change replaces them.
void Conch::LoadConch() {
    // This path skips CloseMenu, so game time has to be restarted here too.
    Time::timeScale = 1;
    if (gm) gm->ResetForConch();
    if (pg) pg->CanPause = false;
    StartSequence(LoadSceneAsync(sceneId));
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
