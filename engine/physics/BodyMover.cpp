/*
 * Converts a wanted velocity into a limited turn about the object's y axis and animator
 * parameters. Move computes the amounts, rotates the transform, then passes the same amounts on,
 * so the animator sees the turn as it was before this rotation.
 */
#include "engine/physics/BodyMover.h"

#include "engine/core/GameObject.h"
#include "engine/present/Animator.h"
#include "engine/runtime/Time.h"

namespace engine {

void BodyMover::Move(const Vector3& velocity, bool crouch, bool jump) {
    // Shorter velocities keep their length, so slow walking gives a smaller forwardAmount.
    Vector3 move = glm::length(velocity) > 1.0f ? glm::normalize(velocity) : velocity;
    Vector3 local = transform->InverseTransformDirection(move);
    local.y = 0;
    // Zero velocity gives 0, so a standing character does not turn.
    turnAmount = std::atan2(local.x, local.z);
    forwardAmount = local.z;
    const float turnSpeed = stationaryTurnSpeed + (movingTurnSpeed - stationaryTurnSpeed) * math::Clamp01(forwardAmount);
    // Never past the velocity's heading, however long the frame.
    const float most = glm::degrees(std::fabs(turnAmount));
    // At forwardAmount 0.5 the default turn speed is 270; a turn of 1 radian over 0.02 s gives 5.4
    // degrees, within the limit of about 57.3.
    const float degrees = std::clamp(turnAmount * turnSpeed * Time::deltaTime, -most, most);
    transform->Rotate(Vector3(0, degrees, 0));
    crouching = crouch;
    onGround = !jump;
    UpdateAnimator();
}

void BodyMover::UpdateAnimator() {
    if (auto* animator = GetComponent<Animator>()) {
        animator->SetFloat("Forward", forwardAmount);
        animator->SetFloat("Turn", turnAmount);
        animator->SetBool("Crouch", crouching);
        animator->SetBool("OnGround", onGround);
    }
}

REGISTER_COMPONENT(BodyMover, Behaviour) {
    type.Field("movingTurnSpeed", &BodyMover::movingTurnSpeed)
        .Field("stationaryTurnSpeed", &BodyMover::stationaryTurnSpeed);
}

}  // namespace engine
