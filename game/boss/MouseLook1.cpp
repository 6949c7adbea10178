/*
 * Passes both look axes and the pause state to the shared Turn; an unset `pg` counts as not
 * paused.
 */
#include "game/boss/MouseLook1.h"

#include "engine/input/Input.h"
#include "game/boss/BossPause.h"

namespace game {

void MouseLook1::LookRotation(Transform& character, Transform& camera) {
    Turn(character, camera, pg && pg->GameIsPaused, VirtualInput::GetAxis("Mouse X"), VirtualInput::GetAxis("Mouse Y"));
}

}  // namespace game
