/*
 * Opens a fishing menu over a frozen level and offers two ways out of it. Interact overrides
 * pausing and bars crouching, then WannaFish hides the HUD, disables the player's controller,
 * shows the cursor and stops time. CloseMenu undoes these steps, while LoadFishing only restarts
 * time, bars pausing and loads `sceneId`.
 */
#include "game/fishing/Box.h"

#include "engine/present/Cursor.h"
#include "engine/runtime/Time.h"
#include "game/flow/Shown.h"
#include "game/host/ADSS.h"
#include "game/player/FirstPersonController.h"

namespace game {

namespace {
void Enable(const TextRef& text, bool on) {
    if (text) text->enabled = on;
}
}  // namespace

void Box::Start() {
    gm = GameManager::gameManagerInstance;
    HideLoadingScreen();
}

void Box::Update() {
    // Repeated every frame while the menu is up, so pausing stays barred even if something else
    // allows it in between.
    if (fishingUI && fishingUI->activeInHierarchy() && pg) pg->CanPause = false;
}

void Box::Interact() {
    if (pg) pg->PauseOverride = true;
    if (cr) cr->canCrouch = false;
    WannaFish();
}

void Box::WannaFish() {
    // Exactly one of the two texts is enabled; without a game state it is the ordinary one.
    const bool first = gm && gm->firstFish;
    Enable(firstTimeFishingText, first);
    Enable(fishingText, !first);
    Show(fishingUI);
    HoldLevel(true);
    Time::timeScale = 0;
}

void Box::CloseMenu() {
    ADSS::Ins().ShowCustomAd();
    if (pg) pg->PauseOverride = false;
    if (cr) cr->canCrouch = true;
    Hide(fishingUI);
    Enable(fishingText, false);
    Enable(firstTimeFishingText, false);
    HoldLevel(false);
    // Comes after the menu is hidden: while the menu is active, Update would set this back to
    // false.
    if (pg) pg->CanPause = true;
    Time::timeScale = 1;
}

void Box::HoldLevel(bool held) {
    // One list serves both directions, so whatever is hidden on opening is shown again on closing.
    for (const GameObjectRef* hud : {&playerUI, &objectiveText, &interactText, &crosshair}) held ? Hide(*hud) : Show(*hud);
    if (player)
        if (auto* controller = player->GetComponent<FirstPersonController>()) controller->enabled = !held;
    Cursor::visible = held;
}

void Box::LoadFishing() {
    ADSS::Ins().ShowCustomAd();
    // The menu left time at 0, and the next scene would start frozen if it stayed there.
    Time::timeScale = 1;
    if (pg) pg->CanPause = false;
    StartSequence(LoadSceneAsync(sceneId));
}

REGISTER_COMPONENT(Box, Interactable) {
    type.Field("fishingUI", &Box::fishingUI)
        .Field("fishingText", &Box::fishingText)
        .Field("firstTimeFishingText", &Box::firstTimeFishingText)
        .Field("playerUI", &Box::playerUI)
        .Field("objectiveText", &Box::objectiveText)
        .Field("interactText", &Box::interactText)
        .Field("crosshair", &Box::crosshair)
        .Field("player", &Box::player)
        .Field("pg", &Box::pg)
        .Field("cr", &Box::cr)
        .Field("gm", &Box::gm);
    RegisterLoadingScreen(type);
    type.Field("sceneId", &Box::sceneId)
        .Method("WannaFish", &Box::WannaFish)
        .Method("CloseMenu", &Box::CloseMenu)
        .Method("LoadFishing", &Box::LoadFishing);
}

}  // namespace game
