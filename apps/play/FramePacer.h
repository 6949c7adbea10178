#pragma once
// Paces the loop by sleeping, never spinning: to the game's target frame rate, else to the
// display's refresh while vertical sync is asked for (the swap may already wait for it; then
// nothing is left to sleep), else to a ceiling that keeps an idle scene from eating a core.
#include <chrono>

namespace play {

class FramePacer {
public:
    static constexpr int kCeilingRate = 500;

    // Seconds per frame for these settings.
    static double Period(int targetFrameRate, int vSyncCount, int refreshRate);
    // Sleeps until one period after the previous frame's deadline; a frame that ran late starts
    // the count afresh instead of hurrying the next ones.
    void Wait(double period);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline_ = Clock::now();
};

}  // namespace play
