#include "engine/data/JsonSceneSource.h"

#include "engine/data/JsonSceneBuild.h"

namespace engine {

std::unique_ptr<SceneBuild> JsonSceneSource::Open(int buildIndex, const BuildEntry& entry) {
    return std::make_unique<JsonSceneBuild>(contentDir_, buildIndex, entry, objectsPerStep, onRefused);
}

std::string JsonSceneSource::Check(int buildIndex, const BuildEntry& entry) const {
    JsonSceneBuild build(contentDir_, buildIndex, entry, objectsPerStep, nullptr);
    build.Step();  // read
    if (build.error.empty()) build.Step();  // check; objects are created only by the steps after it
    return build.error;
}

}  // namespace engine
