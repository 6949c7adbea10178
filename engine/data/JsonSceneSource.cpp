#include "engine/data/JsonSceneSource.h"

#include "engine/data/JsonSceneBuild.h"

namespace engine {

std::unique_ptr<SceneBuild> JsonSceneSource::Open(int buildIndex, const BuildEntry& entry) {
    return std::make_unique<JsonSceneBuild>(contentDir_, buildIndex, entry, objectsPerStep, onRefused);
}

}  // namespace engine
