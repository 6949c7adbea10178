/*
 * Shows a picture over stopped game time and reveals a seal when it is closed. Interact marks the
 * game as paused, and Update reads that mark to keep the drawing's collider off. ContinueGame
 * clears the mark, sets overrideThis and brings the seal in with its sound, collider and
 * animation.
 */
#include "game/interaction/Drawing.h"

#include "engine/runtime/Time.h"
#include "game/flow/Shown.h"
#include "game/interaction/Overlay.h"

namespace game {

void Drawing::Start() {
    Hide(drawingObj);
    // The seal's collider stays off until ContinueGame switches it on.
    if (sealBox) sealBox->enabled = false;
}

void Drawing::Interact() {
    if (cr && cr->isCrouching) cr->crouchOverride = true;
    if (pg) pg->PauseOverride = true;
    Show(drawingObj);
    HideAll({playerText, interactText, objectiveText, crosshair});
    if (pg) pg->GameIsPaused = true;
    if (thisCollider) thisCollider->enabled = false;
    Time::timeScale = 0;
    ShowPointer(true);
}

// The drawing opens the pause menu again only after shutting it itself, so a level change that
// shut it (the seal goal's fade) keeps it shut. Once closed, the collider stays off: the drawing
// can be looked at once.
void Drawing::Update() {
    const bool shown = drawingObj && drawingObj->activeSelf();
    // While the picture shows, CanPause is false. In the first frame after closing, shown is false
    // but shutPause is still true, so CanPause turns true once; from the next frame on it is left
    // alone.
    if (pg && (shown || shutPause)) pg->CanPause = !shown;
    shutPause = shown;
    if (!thisCollider) return;
    // Another pause also switches the collider off, and its end switches it on again, as long as
    // overrideThis is false.
    if (pg && pg->GameIsPaused) thisCollider->enabled = false;
    else if (!overrideThis) thisCollider->enabled = true;
}

void Drawing::ContinueGame() {
    if (cr) cr->crouchOverride = false;
    Show(seal);
    // Without this, Update would switch the collider back on as soon as GameIsPaused is false.
    overrideThis = true;
    Time::timeScale = 1;
    if (pg) pg->PauseOverride = false;
    if (sl && sl->sealAppear) sl->sealAppear->Play();
    if (pg) pg->GameIsPaused = false;
    if (sealBox) sealBox->enabled = true;
    Hide(drawingObj);
    ShowAll({playerText, interactText, objectiveText, crosshair});
    ShowPointer(false);
    if (sealAnimController) sealAnimController->SetTrigger("appear");
}

REGISTER_COMPONENT(Drawing, Interactable) {
    type.Field("drawingObj", &Drawing::drawingObj)
        .Field("thisCollider", &Drawing::thisCollider)
        .Field("sealBox", &Drawing::sealBox)
        .Field("seal", &Drawing::seal)
        .Field("sl", &Drawing::sl)
        .Field("sealAnimController", &Drawing::sealAnimController)
        .Field("playerText", &Drawing::playerText)
        .Field("interactText", &Drawing::interactText)
        .Field("objectiveText", &Drawing::objectiveText)
        .Field("crosshair", &Drawing::crosshair)
        .Field("pg", &Drawing::pg)
        .Field("cr", &Drawing::cr)
        .Field("overrideThis", &Drawing::overrideThis)
        .Method("ContinueGame", &Drawing::ContinueGame);
}

}  // namespace game
