#pragma once
// Scenes from JSON files in a content folder: the build list names each scene's file (relative to
// the folder), prefabs live in <content>/prefabs/. See content/FORMAT.md for the file format.
// Opening a folder installs its clip recipes (<content>/audio/), which give every clip its length.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Scene.h"

namespace engine {

class JsonSceneSource : public SceneSource {
public:
    explicit JsonSceneSource(std::filesystem::path contentDir);

    std::unique_ptr<SceneBuild> Open(int buildIndex, const BuildEntry& entry) override;
    // Reads and checks a scene without building it: its refusal message, or empty when it would load.
    std::string Check(int buildIndex, const BuildEntry& entry) const;

    // Objects created (or linked) per Step(): bounds the work of one frame of an asynchronous load.
    size_t objectsPerStep = 256;
    // Told the message of every refused scene, besides the engine's log.
    std::function<void(const std::string&)> onRefused;

    // One message per clip recipe that was refused (the rest still load).
    const std::vector<std::string>& recipeRefusals() const { return recipeRefusals_; }

private:
    std::filesystem::path contentDir_;
    std::vector<std::string> recipeRefusals_;
};

}  // namespace engine
