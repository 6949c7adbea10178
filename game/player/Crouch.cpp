#include "game/player/Crouch.h"

#include "engine/input/Input.h"
#include "game/player/FirstPersonController.h"
#include "game/player/PlayerSpeeds.h"

namespace game {

void Crouch::Update() {
    isCrouching = Input::GetKey(KeyCode::LeftControl) && canCrouch && !(pg && pg->GameIsPaused);
    if (crouchOverride) isCrouching = true;
    if (isCrouching) Take(crouchPos, conHeight, capsuleHeight, PlayerSpeeds::crouched, PlayerSpeeds::crouched);
    else Take(crouchOrignalPos, standingHeight, 1, PlayerSpeeds::walk, PlayerSpeeds::run);
}

void Crouch::Take(const Ref<Transform>& view, float controllerHeight, float bodyHeight, float speed, float runSpeed) {
    if (cam && view) cam->transform->SetPosition(view->position());
    if (con) con->height = controllerHeight;
    // Only the height changes: the body keeps its girth while crouched.
    if (capsule) capsule->localScale = Vector3(1, bodyHeight, 1);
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
