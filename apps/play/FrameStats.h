#pragma once
// Frame timing for `play --stats`: the whole frame by the wall clock and by the CPU time of all
// the process's threads (the rasteriser's too), which a busy machine does not inflate, and the
// engine's own frame (Engine::Tick) by the CPU clock of the thread that runs it.
#include <chrono>
#include <string>

namespace play {

class FrameStats {
public:
    void BeginFrame();
    void BeginEngine();
    void EndEngine();
    void EndFrame();
    // "600 frames at 1280x720: 212.4 frames/s (4.71 ms a frame); 5.10 ms CPU a frame;
    // engine frame 0.35 ms CPU"
    std::string Summary(int width, int height) const;

private:
    static double ThreadCpuSeconds();
    static double ProcessCpuSeconds();
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_{};
    double cpuStart_ = 0, processStart_ = 0;
    double engineCpu_ = 0, frameWall_ = 0, frameCpu_ = 0;
    long frames_ = 0;
};

}  // namespace play
