#pragma once
// The test-only content (tests/scenarios/content) installed into an engine: its build list and a
// JSON scene source that records every refusal.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/runtime/Engine.h"

namespace testing_support {

inline std::filesystem::path TestContentDir() {
    return (std::filesystem::path(TESTS_SOURCE_DIR) / "scenarios/content").lexically_normal();
}

struct TestContent {
    explicit TestContent(engine::Engine& e, std::filesystem::path dir = TestContentDir()) : engine(e) {
        e.buildList = engine::BuildListFile::Read(dir);
        auto source = std::make_unique<engine::JsonSceneSource>(dir);
        source->onRefused = [this](const std::string& message) { refusals.push_back(message); };
        this->source = source.get();
        e.SetSceneSource(std::move(source));
    }
    int Index(const std::string& name) const { return engine.buildList.IndexOf(name); }

    engine::Engine& engine;
    engine::JsonSceneSource* source = nullptr;
    std::vector<std::string> refusals;
};

}  // namespace testing_support
