/*
 * Eases a stored fraction toward 1 or 0 frame by frame and derives the camera's field of view from
 * it.
 */
#include "game/player/FovKick.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Time.h"

namespace game {

// Takes the current field of view as rest, so a call in mid-kick would make the widened view the
// baseline.
void FovKick::Setup(Camera& camera) {
    camera_ = &camera;
    restingFov_ = camera.fieldOfView;
    kick_ = 0;
}

Sequence FovKick::FOVKickUp() { return Ease(1, timeToIncrease); }
Sequence FovKick::FOVKickDown() { return Ease(0, timeToDecrease); }

Sequence FovKick::Ease(float target, float seconds) {
    while (kick_ != target && camera_) {
        const float rate = seconds > 0 ? Time::deltaTime / seconds : 1;
        kick_ = math::MoveTowards(kick_, target, rate);
        const float eased = kick_ * kick_ * (3 - 2 * kick_);  // gentle at both ends
        camera_->fieldOfView = restingFov_ + increase * eased;
        if (kick_ != target) co_await NextFrame();
    }
}

}  // namespace game
