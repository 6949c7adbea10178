#include "apps/play/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using play::FramePacer;

// The game's target rate wins; without one, vertical sync paces to the display (every n-th
// refresh); with neither, a ceiling keeps the loop from spinning.
TEST(FramePacer, PeriodFollowsTargetRateThenVSync) {
    struct Case {
        int target, vSync, refresh;
        double period;
    } cases[] = {
        {30, 1, 60, 1.0 / 30},  {120, 0, 60, 1.0 / 120}, {-1, 1, 144, 1.0 / 144},
        {-1, 2, 60, 2.0 / 60},  {-1, 1, 0, 1.0 / 60},     {-1, 0, 60, 1.0 / FramePacer::kCeilingRate},
        {0, 0, 60, 1.0 / FramePacer::kCeilingRate},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FramePacer::Period(c.target, c.vSync, c.refresh), c.period)
            << c.target << " " << c.vSync << " " << c.refresh;
}

}  // namespace
