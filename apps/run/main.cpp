// The headless runner; see Runner.h.
#include <iostream>

#include "Runner.h"

int main(int argc, char** argv) {
    return runner::Runner::Main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
