#pragma once
// The first-person look: the touch layer's "Mouse X" turns the body, "Mouse Y" tilts the camera,
// and the cursor lock follows the engine's own Escape key and primary mouse button. A plain
// helper held by its controller, which calls it each frame.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/menus/PauseGame.h"

namespace game {
using namespace engine;

class MouseLook {
public:
    static constexpr float sensitivity = 2;  // what an unpaused look always turns at

    Ref<PauseGame> pg;
    float XSensitivity = sensitivity;
    float YSensitivity = sensitivity;
    bool clampVerticalRotation = true;
    float MinimumX = -90;
    float MaximumX = 90;
    bool smooth = false;
    float smoothTime = 5;
    bool lockCursor = true;
    Quaternion m_CharacterTargetRot = math::Identity();
    Quaternion m_CameraTargetRot = math::Identity();
    bool m_cursorIsLocked = true;

    void Init(const Transform& character, const Transform& camera);
    void LookRotation(Transform& character, Transform& camera);
    void SetCursorLock(bool value);
    void UpdateCursorLock();
    // The camera's pitch held within [MinimumX, MaximumX]; `q` is a turn about the x axis.
    Quaternion ClampRotationAroundXAxis(Quaternion q) const;

private:
    void InternalLockUpdate();
};

}  // namespace game
