#pragma once
// What the two looks share: the settings, the target rotations, the clamp, the smoothing and the
// cursor lock. Each look says where its turn comes from and which pause freezes it, and hands
// the turn to Turn each frame.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {
using namespace engine;

class MouseLookBase {
public:
    static constexpr float sensitivity = 2;  // what an unpaused look always turns at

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
    void SetCursorLock(bool value);
    void UpdateCursorLock();
    // The camera's pitch held within [MinimumX, MaximumX]; `q` is a turn about the x axis.
    Quaternion ClampRotationAroundXAxis(Quaternion q) const;

protected:
    // One frame of the look. Unless `paused`, the sensitivities return to their unpaused value
    // and the targets turn by `yaw` x XSensitivity and `pitch` x YSensitivity degrees.
    void Turn(Transform& character, Transform& camera, bool paused, float yaw, float pitch);

private:
    void InternalLockUpdate();
};

}  // namespace game
