#pragma once
// Widens the camera's field of view when running starts and brings it back when it ends. Each
// direction is a timed sequence the controller starts on itself; either one carries on from
// wherever the other left the kick, so stopping one halfway never makes the view jump.
#include "engine/present/Camera.h"
#include "engine/runtime/Sequence.h"

namespace game {
using namespace engine;

class FovKick {
public:
    float increase = 0;        // degrees added at the height of the kick
    float timeToIncrease = 0;  // seconds from rest to the full kick
    float timeToDecrease = 0;  // seconds from the full kick back to rest

    void Setup(Camera& camera);
    Sequence FOVKickUp();
    Sequence FOVKickDown();
    float kick() const { return kick_; }

private:
    Sequence Ease(float target, float seconds);

    CameraRef camera_;
    float restingFov_ = 0;
    float kick_ = 0;  // 0 at rest, 1 at full width
};

}  // namespace game
