/*
 * Turns the frame settings into a period and sleeps towards a running deadline, so a frame's own
 * work shortens its sleep.
 */
#include "apps/play/FramePacer.h"

#include <thread>

namespace play {

double FramePacer::Period(int targetFrameRate, int vSyncCount, int refreshRate) {
    if (targetFrameRate > 0) return 1.0 / targetFrameRate;
    if (vSyncCount > 0) return static_cast<double>(vSyncCount) / (refreshRate > 0 ? refreshRate : 60);
    return 1.0 / kCeilingRate;
}

void FramePacer::Wait(double period) {
    auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    deadline_ += step;
    auto now = Clock::now();
    // With 10 ms steps, a deadline 5 ms past is kept, one 15 ms past is reset.
    if (deadline_ < now - step) deadline_ = now;
    std::this_thread::sleep_until(deadline_);
}

}  // namespace play
