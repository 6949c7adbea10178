#pragma once
// Turns a walking character towards the velocity it is given and tells its animator how it
// moves: floats "Forward" and "Turn", bools "Crouch" and "OnGround". It does not move the object
// (a navigation agent or a controller does); it turns it, faster when walking than standing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BodyMover : public Behaviour {
public:
    float movingTurnSpeed = 360.0f;      // degrees per second per radian of turn still to make
    float stationaryTurnSpeed = 180.0f;

    // What the last Move handed to the animator.
    float forwardAmount = 0.0f;  // share of the velocity along the body's forward, up to 1
    float turnAmount = 0.0f;     // radians between forward and the velocity
    bool crouching = false;
    bool onGround = true;

    // `velocity` longer than 1 counts as full speed.
    void Move(const Vector3& velocity, bool crouch, bool jump);

private:
    void UpdateAnimator();
};

}  // namespace engine
