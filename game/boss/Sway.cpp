/*
 * Builds each frame's target from the rotation captured in Start, not from the current one, so the
 * tilts never add up.
 */
#include "game/boss/Sway.h"

#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "game/boss/BossPause.h"

namespace game {

namespace {
// A straight blend of two rotations, renormalised, taking the shorter way round.
Quaternion Lerp(const Quaternion& from, Quaternion to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}
}  // namespace

void Sway::Start() { origin_rotation = transform->localRotation; }

void Sway::Update() {
    if (bp && bp->GameIsPaused) return;
    const float x = Input::GetAxis("Mouse X");
    const float y = Input::GetAxis("Mouse Y");
    // With intensity 2, an x of 1.5 turns the target -3 degrees about the up axis.
    const Quaternion target =
        origin_rotation * math::AngleAxis(-x * intensity, math::Up) * math::AngleAxis(y * intensity, math::Right);
    // At smooth 10 a 0.02 s frame covers 0.2 of the way; the clamp makes frames over 0.1 s land on
    // the target instead of overshooting.
    transform->localRotation = Lerp(transform->localRotation, target, math::Clamp01(Time::deltaTime * smooth));
}

REGISTER_COMPONENT(Sway, Behaviour) {
    type.Field("bp", &Sway::bp)
        .Field("intensity", &Sway::intensity)
        .Field("smooth", &Sway::smooth)
        .Field("origin_rotation", &Sway::origin_rotation);
}

}  // namespace game
