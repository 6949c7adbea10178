/*
 * Offers a choice over stopped game time, with the HUD, movement, crouching and the hatch's
 * collider switched off. CloseMenu gives all of that back. LoadCave restarts time but leaves those
 * off, then runs OpenTheHatch, which plays the opening and the fade before it loads sceneId.
 */
#include "game/interaction/Hatch.h"

#include "engine/runtime/Time.h"
#include "game/flow/Shown.h"
#include "game/interaction/Overlay.h"

namespace game {

void Hatch::Start() {
    gm = GameManager::gameManagerInstance;
    Hide(hatchChoice);
    HideLoadingScreen();
}

void Hatch::Interact() {
    if (hatchCol) hatchCol->enabled = false;
    if (pg) pg->PauseOverride = true;
    if (cr) cr->canCrouch = false;
    Show(hatchChoice);
    SetHud(false);
    SetMovement(player, false);
    ShowPointer(true);
    Time::timeScale = 0;
}

void Hatch::Update() {
    // Acts only while the panel shows, so once it is hidden the value set by CloseMenu or LoadCave
    // stands.
    if (hatchChoice && hatchChoice->activeSelf() && pg) pg->CanPause = false;
}

void Hatch::CloseMenu() {
    // Interact switched the collider off, so without this the hatch could not be used a second
    // time.
    if (hatchCol) hatchCol->enabled = true;
    if (pg) pg->PauseOverride = false;
    if (cr) cr->canCrouch = true;
    Hide(hatchChoice);
    SetHud(true);
    if (pg) pg->CanPause = true;
    SetMovement(player, true);
    ShowPointer(false);
    Time::timeScale = 1;
}

// The hatch stays shut to the ray from here on: its volume is told the hatch is open.
void Hatch::LoadCave() {
    // Has to come before the sequence: WaitSeconds counts game time, and at a scale of 0 its 3 s
    // would never pass.
    Time::timeScale = 1;
    if (pg) pg->CanPause = false;
    if (ht) ht->didEnd = true;
    if (hatchCol) hatchCol->enabled = false;
    StartSequence(OpenTheHatch());
}

Sequence Hatch::OpenTheHatch() {
    Hide(hatchChoice);
    if (hatchAnim) hatchAnim->SetTrigger("toAnim");
    if (hatchOpen) hatchOpen->Play();
    if (fadeAnim) fadeAnim->SetTrigger("toAnim");
    // Leaves the opening and the fade 3 s to play before the load begins.
    co_await WaitSeconds(3);
    co_await LoadSceneAsync(sceneId);
}

void Hatch::SetHud(bool shown) {
    // Both directions list the same four objects, so whatever Interact hides CloseMenu shows
    // again; an object added to one list belongs in the other.
    if (shown) ShowAll({crosshair, playerUI, interactText, objectiveText});
    else HideAll({crosshair, playerUI, interactText, objectiveText});
}

REGISTER_COMPONENT(Hatch, Interactable) {
    type.Field("hatchChoice", &Hatch::hatchChoice)
        .Field("crosshair", &Hatch::crosshair)
        .Field("playerUI", &Hatch::playerUI)
        .Field("interactText", &Hatch::interactText)
        .Field("objectiveText", &Hatch::objectiveText)
        .Field("player", &Hatch::player)
        .Field("hatchCol", &Hatch::hatchCol)
        .Field("pg", &Hatch::pg)
        .Field("cr", &Hatch::cr)
        .Field("gm", &Hatch::gm)
        .Field("ht", &Hatch::ht)
        .Field("hatchAnim", &Hatch::hatchAnim)
        .Field("fadeAnim", &Hatch::fadeAnim)
        .Field("hatchOpen", &Hatch::hatchOpen);
    RegisterLoadingScreen(type);
    type.Field("sceneId", &Hatch::sceneId).Method("CloseMenu", &Hatch::CloseMenu).Method("LoadCave", &Hatch::LoadCave);
}

}  // namespace game
