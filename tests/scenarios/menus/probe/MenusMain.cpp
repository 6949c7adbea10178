// The runner with a test interactable beside the game's components and a host that takes every
// request and logs it, for the menu, host screen and interaction scenarios.
#include <iostream>
#include <memory>

#include "Runner.h"
#include "engine/core/Log.h"
#include "engine/runtime/HostActivity.h"

namespace {
class LoggingHost : public engine::HostActivity {
public:
    bool Call(const std::string& method) override {
        engine::Debug::Log("host " + method);
        return true;
    }
};
}  // namespace

int main(int argc, char** argv) {
    engine::HostActivity::Install(std::make_unique<LoggingHost>());
    return runner::Runner::Main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
