#pragma once
// A game of scenes built in code: a build list of named scenes, each empty until a test gives it a
// builder, loaded by index through the engine like real scene files.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "support/CodeScenes.h"

// An engine with `count` scenes ("scene0", "scene1", ... unless named) and 60 frames a second.
class SceneGame {
public:
    engine::Engine engine;
    testing_support::CodeSceneSource* scenes;

    explicit SceneGame(int count = 41, const std::map<int, std::string>& names = {}) {
        for (int i = 0; i < count; ++i) {
            auto it = names.find(i);
            engine.buildList.scenes.push_back({it != names.end() ? it->second : "scene" + std::to_string(i), ""});
        }
        auto source = std::make_unique<testing_support::CodeSceneSource>();
        scenes = source.get();
        for (int i = 0; i < count; ++i) scenes->builders[i] = {};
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
