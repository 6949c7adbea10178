#include "game/player/MouseLook.h"

#include "engine/input/Input.h"

namespace game {

namespace {
constexpr float kDegreesPerUnit = 0.05f;  // touch axis units to degrees, before sensitivity
}  // namespace

// Both sensitivities are back at the same value whenever the look turns, so the touch look turns
// both axes alike.
void MouseLook::LookRotation(Transform& character, Transform& camera) {
    Turn(character, camera, pg && pg->GameIsPaused, TouchInput::GetAxis("Mouse X") * kDegreesPerUnit,
         TouchInput::GetAxis("Mouse Y") * kDegreesPerUnit);
}

}  // namespace game
