#pragma once
// Scenes built in code for the tests: a build list of named scenes, each made by a function
// that creates its objects, loaded by index through the engine like real scene files.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"

class CodeScenes : public engine::SceneSource {
public:
    std::map<int, std::function<void()>> builders;

    std::unique_ptr<engine::SceneBuild> Open(int buildIndex, const engine::BuildEntry&) override {
        struct Build : engine::SceneBuild {
            std::function<void()> make;
            float Step() override {
                if (make) make();
                return 1.0f;
            }
        };
        auto build = std::make_unique<Build>();
        if (auto it = builders.find(buildIndex); it != builders.end()) build->make = it->second;
        return build;
    }
};

// An engine with `count` scenes ("scene0", "scene1", ... unless named) and 60 frames a second.
class SceneGame {
public:
    engine::Engine engine;
    CodeScenes* scenes;

    explicit SceneGame(int count = 41, const std::map<int, std::string>& names = {}) {
        for (int i = 0; i < count; ++i) {
            auto it = names.find(i);
            engine.buildList.scenes.push_back({it != names.end() ? it->second : "scene" + std::to_string(i), ""});
        }
        auto source = std::make_unique<CodeScenes>();
        scenes = source.get();
        engine.SetSceneSource(std::move(source));
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }
    // A plain load, which replaces the scene at the start of the next frame; runs that frame.
    void Load(int buildIndex) {
        engine.LoadScene(buildIndex);
        Frames(1);
    }
};
