#pragma once
// The runner's command line:
//   run [--content DIR] [--start SCENE] [--script FILE] [--frames N | --seconds S] [--dt SECONDS]
//       [--seed N] [--load-frames N] [--dump OBJECT[:Component]]... [--quiet]
//       [--host none|record] [--store KEY=VALUE]... [--data DIR]
//   run --list [--content DIR] [--start SCENE]
//   run --help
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
    bool help = false;
    bool recordHost = false;  // --host record: a host that takes every request, for expect-host and reward
    std::vector<std::pair<std::string, int>> store;  // settings store values written before the first scene
    std::string data;  // a data folder kept between runs; empty: a fresh one, removed at the end

    // Reads the arguments after the program name; a fault throws std::invalid_argument saying which.
    static RunOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
    // The usage and the script's commands, for --help.
    static const char* Help();
};

}  // namespace runner
