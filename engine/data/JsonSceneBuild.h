#pragma once
// One scene file loading, step by step: read the file and its prefabs, check everything, then
// create and link objects a chunk per step. Nothing is created before the checks pass, so a
// refused file leaves nothing behind. A plan kept from an earlier load of the same files skips
// the reading and checking, not their steps: a load takes as many frames either way.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/data/SceneBuilder.h"
#include "engine/data/ScenePlan.h"
#include "engine/runtime/Scene.h"

namespace engine {

class JsonSceneBuild : public SceneBuild {
public:
    using RefusalListener = std::function<void(const std::string&)>;

    JsonSceneBuild(std::filesystem::path contentDir, int buildIndex, BuildEntry entry, size_t objectsPerStep,
                   RefusalListener refused);

    float Step() override;

private:
    enum class Stage { Read, Check, Create, Link, Done };

    void Read();
    float Progress() const;

    std::filesystem::path contentDir_;
    int buildIndex_;
    BuildEntry entry_;
    size_t chunk_;
    RefusalListener refused_;
    Stage stage_ = Stage::Read;
    std::shared_ptr<const ScenePlan> plan_;  // set once read: kept from an earlier load, or fresh_
    std::shared_ptr<ScenePlan> fresh_;        // read by this load and still to be checked
    std::filesystem::path path_;
    std::optional<SceneBuilder> builder_;
    size_t next_ = 0;  // the next object to create or link
    int stepsDone_ = 0;
};

}  // namespace engine
