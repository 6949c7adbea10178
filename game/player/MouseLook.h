#pragma once
// The first-person look: the touch layer's "Mouse X" turns the body, "Mouse Y" tilts the camera,
// and the cursor lock follows the engine's own Escape key and primary mouse button. A plain
// helper held by its controller, which calls it each frame.
#include "engine/core/Object.h"
#include "game/menus/PauseGame.h"
#include "game/player/MouseLookBase.h"

namespace game {

class MouseLook : public MouseLookBase {
public:
    Ref<PauseGame> pg;

    void LookRotation(Transform& character, Transform& camera);
};

}  // namespace game
