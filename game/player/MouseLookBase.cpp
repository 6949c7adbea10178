#include "game/player/MouseLookBase.h"

#include "engine/input/Input.h"
#include "engine/present/Cursor.h"
#include "engine/present/EventSystem.h"
#include "engine/runtime/Time.h"

namespace game {

namespace {
void ApplyCursorLock(bool locked) {
    Cursor::lockState = locked ? CursorLockMode::Locked : CursorLockMode::None;
    Cursor::visible = !locked;
}
}  // namespace

void MouseLookBase::Init(const Transform& character, const Transform& camera) {
    m_CharacterTargetRot = character.localRotation;
    m_CameraTargetRot = camera.localRotation;
}

void MouseLookBase::Turn(Transform& character, Transform& camera, bool paused, float yaw, float pitch) {
    if (!paused) {
        XSensitivity = YSensitivity = sensitivity;
        m_CharacterTargetRot = m_CharacterTargetRot * math::AngleAxis(yaw * XSensitivity, math::Up);
        m_CameraTargetRot = m_CameraTargetRot * math::AngleAxis(-pitch * YSensitivity, math::Right);
    }
    if (clampVerticalRotation) m_CameraTargetRot = ClampRotationAroundXAxis(m_CameraTargetRot);
    if (smooth) {
        const float t = math::Clamp01(smoothTime * Time::deltaTime);
        character.localRotation = glm::slerp(character.localRotation, m_CharacterTargetRot, t);
        camera.localRotation = glm::slerp(camera.localRotation, m_CameraTargetRot, t);
    } else {
        character.localRotation = m_CharacterTargetRot;
        camera.localRotation = m_CameraTargetRot;
    }
    UpdateCursorLock();
}

void MouseLookBase::SetCursorLock(bool value) {
    lockCursor = value;
    if (!value) ApplyCursorLock(false);
}

void MouseLookBase::UpdateCursorLock() {
    if (lockCursor) InternalLockUpdate();
}

void MouseLookBase::InternalLockUpdate() {
    if (Input::GetKeyUp(KeyCode::Escape)) m_cursorIsLocked = false;
    // A click on a page or a choice is not a click back into the world: locking then would
    // take the mouse from the page it just used.
    else if (Input::GetMouseButtonUp(0) && !EventSystem::IsPointerOverGameObject()) m_cursorIsLocked = true;
    ApplyCursorLock(m_cursorIsLocked);
}

Quaternion MouseLookBase::ClampRotationAroundXAxis(Quaternion q) const {
    if (q.w == 0) return q;  // a half turn has no pitch to clamp
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1;
    const float angle = std::clamp(glm::degrees(2 * std::atan(q.x)), MinimumX, MaximumX);
    q.x = std::tan(glm::radians(0.5f * angle));
    // The transform wants a unit rotation; scaling all four parts turns by the same angle.
    return glm::normalize(q);
}

}  // namespace game
