#pragma once
// Scenes built by code for tests: each build index maps to a function that creates its objects
// (an empty function builds an empty scene; an index with no entry is refused, like a broken file).
// `steps` spreads the build over that many Step() calls, as a real load would.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"

namespace testing_support {

class CodeSceneSource : public engine::SceneSource {
public:
    using Builder = std::function<void()>;
    std::map<int, Builder> builders;
    int steps = 1;

    std::unique_ptr<engine::SceneBuild> Open(int buildIndex, const engine::BuildEntry& entry) override {
        auto it = builders.find(buildIndex);
        if (it == builders.end()) return std::make_unique<Build>(Builder{}, steps, entry.name, false);
        return std::make_unique<Build>(it->second, steps, entry.name, true);
    }

private:
    struct Build : engine::SceneBuild {
        Build(Builder b, int n, std::string name, bool known)
            : builder(std::move(b)), total(n), scene(std::move(name)), exists(known) {}
        float Step() override {
            if (!exists) {
                error = "no scene named " + scene;
                return 1;
            }
            if (++done == total && builder) builder();
            return static_cast<float>(done) / static_cast<float>(total);
        }
        Builder builder;
        int total;
        int done = 0;
        std::string scene;
        bool exists;
    };
};

// Installs a code scene source with the named scenes, in build order.
inline CodeSceneSource& InstallScenes(engine::Engine& e, std::vector<std::pair<std::string, CodeSceneSource::Builder>> scenes) {
    auto source = std::make_unique<CodeSceneSource>();
    CodeSceneSource& ref = *source;
    for (auto& [name, builder] : scenes) {
        ref.builders[static_cast<int>(e.buildList.scenes.size())] = builder;
        e.buildList.scenes.push_back({name, name + ".json"});
    }
    e.SetSceneSource(std::move(source));
    return ref;
}

}  // namespace testing_support
