/*
 * Adds up wall and CPU time over frames and prints the averages. BeginFrame and EndFrame enclose a
 * frame, and BeginEngine and EndEngine a stretch of it. The engine pair must run on one thread,
 * because each reads the calling thread's own clock.
 */
#include "apps/play/FrameStats.h"

#include <ctime>
#include <cstdio>

namespace play {

double FrameStats::ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double FrameStats::ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FrameStats::BeginFrame() {
    frameStart_ = Clock::now();
    processStart_ = ProcessCpuSeconds();
}
void FrameStats::BeginEngine() { cpuStart_ = ThreadCpuSeconds(); }
void FrameStats::EndEngine() { engineCpu_ += ThreadCpuSeconds() - cpuStart_; }

void FrameStats::EndFrame() {
    frameWall_ += std::chrono::duration<double>(Clock::now() - frameStart_).count();
    // Can exceed the wall time: four threads busy for 5 ms add 20 ms.
    frameCpu_ += ProcessCpuSeconds() - processStart_;
    ++frames_;
}

std::string FrameStats::Summary(int width, int height) const {
    char line[200];
    // A divisor of 1 stands in when no frame was counted, to avoid dividing by zero.
    double n = frames_ > 0 ? static_cast<double>(frames_) : 1;
    std::snprintf(line, sizeof line,
                  "%ld frames at %dx%d: %.1f frames/s (%.2f ms a frame); %.2f ms CPU a frame; engine frame %.3f ms CPU",
                  frames_, width, height, frameWall_ > 0 ? static_cast<double>(frames_) / frameWall_ : 0,
                  1000 * frameWall_ / n, 1000 * frameCpu_ / n, 1000 * engineCpu_ / n);
    return line;
}

}  // namespace play
