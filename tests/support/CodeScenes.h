#pragma once
// Scenes built by code for tests: each build-list entry maps to a function that creates its
// objects. `steps` spreads the build over that many Step() calls, as a real load would.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"

namespace testing_support {

class CodeSceneSource : public engine::SceneSource {
public:
    using Builder = std::function<void()>;
    std::map<std::string, Builder> builders;
    int steps = 1;

    std::unique_ptr<engine::SceneBuild> Open(int, const engine::BuildEntry& entry) override {
        auto it = builders.find(entry.name);
        return std::make_unique<Build>(it == builders.end() ? Builder{} : it->second, steps, entry.name);
    }

private:
    struct Build : engine::SceneBuild {
        Build(Builder b, int n, std::string name) : builder(std::move(b)), total(n), scene(std::move(name)) {}
        float Step() override {
            if (!builder) {
                error = "no scene named " + scene;
                return 1;
            }
            if (++done == total) builder();
            return static_cast<float>(done) / static_cast<float>(total);
        }
        Builder builder;
        int total;
        int done = 0;
        std::string scene;
    };
};

// Installs a code scene source with the named scenes, in build order.
inline CodeSceneSource& InstallScenes(engine::Engine& e, std::vector<std::pair<std::string, CodeSceneSource::Builder>> scenes) {
    auto source = std::make_unique<CodeSceneSource>();
    CodeSceneSource& ref = *source;
    for (auto& [name, builder] : scenes) {
        e.buildList.scenes.push_back({name, name + ".json"});
        ref.builders[name] = builder;
    }
    e.SetSceneSource(std::move(source));
    return ref;
}

}  // namespace testing_support
