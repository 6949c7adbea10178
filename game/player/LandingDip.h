#pragma once
// The dip of the view on landing: an offset that sinks to `amount` and comes back up, each half
// over `duration` seconds, as a timed sequence its controller runs. The controller lowers the
// camera by Offset().
#include "engine/runtime/Sequence.h"

namespace game {
using namespace engine;

class LandingDip {
public:
    float amount = 0;    // units the view sinks at the bottom of the dip
    float duration = 0;  // seconds down, and again seconds back up

    Sequence DoBobCycle();
    float Offset() const { return offset_; }

private:
    Sequence Move(float from, float to, int cycle);

    float offset_ = 0;
    int cycle_ = 0;  // the latest dip; an older one gives way to it
};

}  // namespace game
