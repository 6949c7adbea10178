// The runner with a test interactable beside the game's components, for the menu, host screen and
// interaction scenarios (their host requests are seen with --host record).
#include <iostream>

#include "Runner.h"

int main(int argc, char** argv) {
    return runner::Runner::Main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
