#include "game/player/LandingDip.h"

#include "engine/core/Math.h"
#include "engine/runtime/Time.h"

namespace game {

Sequence LandingDip::DoBobCycle() {
    const int cycle = ++cycle_;
    // However the dip ends, even stopped halfway by its owner, the view must not stay lowered.
    struct Settle {
        LandingDip& dip;
        int cycle;
        ~Settle() {
            if (dip.cycle_ == cycle) dip.offset_ = 0;
        }
    } settle{*this, cycle};
    co_await Move(0, amount, cycle);
    co_await Move(amount, 0, cycle);
}

Sequence LandingDip::Move(float from, float to, int cycle) {
    for (float t = 0; t < duration && cycle_ == cycle; t += Time::deltaTime) {
        offset_ = from + (to - from) * t / duration;
        co_await NextFrame();
    }
    if (cycle_ == cycle) offset_ = to;
}

}  // namespace game
