/*
 * Decides each frame whether the player crouches and writes the whole matching pose through Take.
 * Since the standing pose is rewritten every frame too, releasing the key needs no separate step
 * for getting up. FirstPersonController receives the speeds and reads isCrouching in its turn.
 */
#include "game/player/Crouch.h"

#include "engine/input/Input.h"
#include "game/player/FirstPersonController.h"
#include "game/player/PlayerSpeeds.h"

namespace game {

void Crouch::Update() {
    isCrouching = Input::GetKey(KeyCode::LeftControl) && canCrouch && !(pg && pg->GameIsPaused);
    // Applied after the key test, so it wins over both the pause and canCrouch.
    if (crouchOverride) isCrouching = true;
    // Crouched, the body is flattened to nothing in x and z, leaving only its height.
    if (isCrouching) Take(crouchPos, conHeight, Vector3(0, capsuleHeight, 0), PlayerSpeeds::crouched, PlayerSpeeds::crouched);
    else Take(crouchOrignalPos, standingHeight, Vector3(1), PlayerSpeeds::walk, PlayerSpeeds::run);
}

// Each part is optional: a missing one is skipped and the others still change. Only the marker's
// position is used, not its rotation.
void Crouch::Take(const Ref<Transform>& view, float controllerHeight, Vector3 bodyScale, float speed, float runSpeed) {
    if (cam && view) cam->transform->SetPosition(view->position());
    if (con) con->height = controllerHeight;
    if (capsule) capsule->localScale = bodyScale;
    if (fpsCon) {
        fpsCon->m_WalkSpeed = speed;
        fpsCon->m_RunSpeed = runSpeed;
    }
}

REGISTER_COMPONENT(Crouch, Behaviour) {
    type.Field("pg", &Crouch::pg)
        .Field("crouchPos", &Crouch::crouchPos)
        .Field("crouchOrignalPos", &Crouch::crouchOrignalPos)
        .Field("cam", &Crouch::cam)
        .Field("con", &Crouch::con)
        .Field("capsule", &Crouch::capsule)
        .Field("conHeight", &Crouch::conHeight)
        .Field("capsuleHeight", &Crouch::capsuleHeight)
        .Field("fpsCon", &Crouch::fpsCon)
        .Field("isCrouching", &Crouch::isCrouching)
        .Field("canCrouch", &Crouch::canCrouch)
        .Field("crouchOverride", &Crouch::crouchOverride);
}

}  // namespace game
