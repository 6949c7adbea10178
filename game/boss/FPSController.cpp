/*
 * Lets the player of the boss fight look around without moving. `Start` ties the mouse look to
 * this transform and the main camera, `Update` applies the rotation and then sets the sensitivity
 * for the next frame, and `FixedUpdate` maintains the cursor lock. Without a camera, `Update` does
 * nothing.
 */
#include "game/boss/FPSController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/boss/BossPause.h"

namespace game {

void FPSController::Start() {
    m_Camera = Camera::main();
    if (m_Camera) m_MouseLook.Init(*transform, *m_Camera->transform);
    else Debug::LogError("FPSController on " + gameObject->name + ": no main camera; the player cannot look");
}

void FPSController::Update() {
    if (!m_Camera) return;
    m_MouseLook.LookRotation(*transform, *m_Camera->transform);
    if (Input::GetKeyDown(KeyCode::Escape)) isPaused = !isPaused;
    // Read from the shared setting every frame, so a changed sensitivity takes effect without a
    // restart. It is set after the rotation, so the frame of the key press still turns at the old
    // value.
    m_MouseLook.XSensitivity = m_MouseLook.YSensitivity = isPaused ? 0 : MouseLookBase::sensitivity;
}

void FPSController::FixedUpdate() { m_MouseLook.UpdateCursorLock(); }

// Restores the sensitivities at once: `Update` rotates before it refreshes them, so the next frame
// would otherwise still turn at 0.
void FPSController::Resume() {
    isPaused = false;
    m_MouseLook.XSensitivity = m_MouseLook.YSensitivity = MouseLookBase::sensitivity;
}

REGISTER_COMPONENT(FPSController, Behaviour) {
    using F = FPSController;
    type.Field("pg", &F::m_MouseLook, &MouseLook1::pg)
        .Field("XSensitivity", &F::m_MouseLook, &MouseLook1::XSensitivity)
        .Field("YSensitivity", &F::m_MouseLook, &MouseLook1::YSensitivity)
        .Field("clampVerticalRotation", &F::m_MouseLook, &MouseLook1::clampVerticalRotation)
        .Field("MinimumX", &F::m_MouseLook, &MouseLook1::MinimumX)
        .Field("MaximumX", &F::m_MouseLook, &MouseLook1::MaximumX)
        .Field("smooth", &F::m_MouseLook, &MouseLook1::smooth)
        .Field("smoothTime", &F::m_MouseLook, &MouseLook1::smoothTime)
        .Field("lockCursor", &F::m_MouseLook, &MouseLook1::lockCursor)
        .Field("m_Camera", &F::m_Camera)
        .Field("isPaused", &F::isPaused)
        .Method("Resume", &F::Resume);
}

}  // namespace game
