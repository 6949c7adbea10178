#pragma once
// The runner's command line:
//   run [--content DIR] [--start SCENE] [--script FILE] [--frames N | --seconds S] [--dt SECONDS]
//       [--seed N] [--load-frames N] [--dump OBJECT[:Component]]... [--quiet]
//   run --list [--content DIR] [--start SCENE]
#include <cstdint>
#include <string>
#include <vector>

namespace runner {

struct RunOptions {
    std::string content = "content";
    std::string start = "0";
    std::string script;
    long frames = -1;       // the run's length in frames, counted from the start; -1: the script's length
    double seconds = -1.0;  // the same in seconds
    double dt = 1.0 / 60.0;
    uint32_t seed = 1;
    int loadFrames = -1;  // the engine's least number of frames for an asynchronous load; -1: its default
    std::vector<std::string> dumps;
    bool quiet = false;  // no audio events
    bool list = false;

    // Reads the arguments after the program name; a fault throws std::invalid_argument saying which.
    static RunOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace runner
