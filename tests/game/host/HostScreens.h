#pragma once
// What the host-bridge tests share: an engine, a recording host, and the key-value store pointed
// at a fresh data directory so no test sees another's keys or the user's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/runtime/RecordingHostActivity.h"

namespace host_test {

class HostScreens : public ::testing::Test {
protected:
    HostScreens() {
        char pattern[] = "/tmp/host_test_XXXXXX";
        dataDir = mkdtemp(pattern);
        setenv("XDG_DATA_HOME", dataDir.c_str(), 1);
        auto owned = std::make_unique<engine::RecordingHostActivity>();
        host = owned.get();
        engine::HostActivity::Install(std::move(owned));
    }
    ~HostScreens() override {
        engine::HostActivity::Install(nullptr);
        std::filesystem::remove_all(dataDir);
    }
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.Tick(seconds);
    }

    std::filesystem::path dataDir;
    engine::Engine engine;
    engine::RecordingHostActivity* host = nullptr;
};

}  // namespace host_test
