#pragma once
// The headless runner: loads the build list from the content folder, starts at a scene, plays an
// input script and prints what happens as JSON lines (see EventWriter). The game's files (settings,
// saves) live in the run's data folder (see DataFolder), fresh for every run unless --data names one.
#include <ostream>
#include <string>
#include <vector>

namespace runner {

class Runner {
public:
    // Exit status: 0, 1 when an expectation failed or a command could not act, 2 on a usage or
    // content error (the message on `err`).
    static int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace runner
