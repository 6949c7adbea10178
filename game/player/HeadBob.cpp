/*
 * Turns movement speed into a swaying camera position by advancing two wrapped phases and reading
 * both from one looping curve; Setup has to run first to fix the rest position and step interval.
 */
#include "game/player/HeadBob.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/runtime/Time.h"

namespace game {

namespace {
float Wrap(float cycle) { return cycle - std::floor(cycle); }
}  // namespace

void HeadBob::Setup(const Camera& camera, float stepInterval) {
    restingPosition_ = camera.transform->localPosition;
    stepInterval_ = stepInterval;
    cycleX_ = cycleY_ = 0;
}

Vector3 HeadBob::DoHeadBob(float speed) {
    const Vector3 at = restingPosition_ + Vector3(Sample(cycleX_) * horizontalRange, Sample(cycleY_) * verticalRange, 0);
    if (stepInterval_ > 0) {
        // A whole sway spans two steps of the step cycle.
        const float advance = speed * Time::deltaTime / (2 * stepInterval_);
        cycleX_ = Wrap(cycleX_ + advance);
        cycleY_ = Wrap(cycleY_ + advance * verticalToHorizontalRatio);
    }
    return at;
}

// With 4 samples, a cycle of 0.875 gives 3.5, so the result lies halfway between curve[3] and
// curve[0].
float HeadBob::Sample(float cycle) const {
    if (curve.empty()) return 0;
    const float at = cycle * static_cast<float>(curve.size());
    // The modulo keeps the index valid if rounding brings the cycle to 1.
    const size_t i = static_cast<size_t>(at) % curve.size();
    const float a = curve[i], b = curve[(i + 1) % curve.size()];
    return a + (b - a) * (at - std::floor(at));
}

}  // namespace game
