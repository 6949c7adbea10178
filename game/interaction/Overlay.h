#pragma once
// What the overlays (choice panels and pictures) do to the player while they are up: the
// movement component is switched off and the pointer shown, and both come back on closing.
#include "engine/core/GameObject.h"
#include "engine/present/Cursor.h"
#include "game/menus/PauseGame.h"
#include "game/player/Crouch.h"
#include "game/player/FirstPersonController.h"

namespace game {

inline void SetMovement(const engine::GameObjectRef& player, bool on) {
    if (!player) return;
    if (auto* controller = player->GetComponent<FirstPersonController>()) controller->enabled = on;
}

// Every frame while `overlay` shows: the pause menu stays shut and a crouch held when it opened
// is kept until it closes.
inline void HoldWhileShown(const engine::GameObjectRef& overlay, const engine::Ref<PauseGame>& pg,
                           const engine::Ref<Crouch>& cr) {
    if (!overlay || !overlay->activeSelf()) return;
    if (pg) pg->CanPause = false;
    if (cr && cr->isCrouching) cr->crouchOverride = true;
}

// A panel's controls are reached with the pointer; walking hides it again.
inline void ShowPointer(bool shown) { engine::Cursor::visible = shown; }

}  // namespace game
