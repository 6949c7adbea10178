// The runner with the test-only components, for the runner's own scenario tests.
#include <iostream>

#include "Runner.h"
#include "StandInButton.h"
#include "engine/core/TypeRegistry.h"

int main(int argc, char** argv) {
    // Registered now, after every static registration, so a real Button always wins.
    if (!engine::TypeRegistry::Find("Button"))
        engine::TypeBuilder<probe::StandInButton>::Register("Button", &engine::TypeOf<engine::Behaviour>(),
                                                            &probe::StandInButton::Describe);
    return runner::Runner::Main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
