#pragma once
// The boss level's look: the shared look turned by the virtual axes "Mouse X" and "Mouse Y" at
// one degree per unit of sensitivity, frozen while the fight's pause menu is up.
#include "engine/core/Object.h"
#include "game/player/MouseLookBase.h"

namespace game {

class BossPause;

class MouseLook1 : public MouseLookBase {
public:
    Ref<BossPause> pg;

    void LookRotation(Transform& character, Transform& camera);
};

}  // namespace game
