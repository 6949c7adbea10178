#pragma once
// The headless runner: loads the build list from the content folder, starts at a scene, plays an
// input script and prints what happens as JSON lines (see EventWriter). Runs in the current
// working directory, so the game's save and settings files resolve there as the game's code says.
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
