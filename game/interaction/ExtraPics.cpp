/*
 * Opens a picture and closes it again. Interact stops movement and game time, Update passes the
 * picture, pause menu and crouch to HoldWhileShown each frame, and ContinueGame hands control
 * back.
 */
#include "game/interaction/ExtraPics.h"

#include "engine/runtime/Time.h"
#include "game/flow/Shown.h"
#include "game/interaction/Overlay.h"

namespace game {

void ExtraPics::Start() { Hide(drawingObj); }

void ExtraPics::Interact() {
    if (pg) pg->PauseOverride = true;
    Show(drawingObj);
    HideAll({playerText, crosshair});
    SetMovement(player, false);
    ShowPointer(true);
    Time::timeScale = 0;
}

void ExtraPics::Update() { HoldWhileShown(drawingObj, pg, cr); }

void ExtraPics::ContinueGame() {
    if (pg) pg->PauseOverride = false;
    // Interact set the scale to 0, and nothing else in this class raises it again.
    Time::timeScale = 1;
    if (cr) {
        cr->crouchOverride = false;
        // Cleared whether or not the player was crouching when the picture opened.
        cr->isCrouching = false;
    }
    if (pg) pg->CanPause = true;
    Hide(drawingObj);
    ShowAll({playerText, crosshair});
    SetMovement(player, true);
    ShowPointer(false);
}

REGISTER_COMPONENT(ExtraPics, Interactable) {
    type.Field("drawingObj", &ExtraPics::drawingObj)
        .Field("playerText", &ExtraPics::playerText)
        .Field("crosshair", &ExtraPics::crosshair)
        .Field("player", &ExtraPics::player)
        .Field("pg", &ExtraPics::pg)
        .Field("cr", &ExtraPics::cr)
        .Method("ContinueGame", &ExtraPics::ContinueGame);
}

}  // namespace game
