#pragma once
// The camera's sway while walking: along its curve, side to side once every two steps (one
// foot, then the other) and up and down `verticalToHorizontalRatio` times as often.
#include <vector>

#include "engine/core/Math.h"
#include "engine/present/Camera.h"

namespace game {
using namespace engine;

class HeadBob {
public:
    float horizontalRange = 0;  // units of sway to each side
    float verticalRange = 0;    // units of bob up and down
    float verticalToHorizontalRatio = 0;
    // One cycle of the bob, sampled evenly from 0 to just before 1 and wrapping round; values
    // from -1 to 1. An empty curve keeps the camera still.
    std::vector<float> curve;

    void Setup(const Camera& camera, float stepInterval);
    // The camera's local position at the current point of the cycle; then the cycle moves on
    // by `speed` over this step's time.
    Vector3 DoHeadBob(float speed);

private:
    float Sample(float cycle) const;

    Vector3 restingPosition_{0};
    float stepInterval_ = 0;
    float cycleX_ = 0;
    float cycleY_ = 0;
};

}  // namespace game
