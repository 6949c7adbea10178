#pragma once
// Checked scene plans kept for the rest of the process, so a scene loaded again (a death and a
// continue, the next run of a suite) is built from its parsed form without reading, expanding
// and checking its files again. A plan is kept only once it passed its checks, and is given out
// only while every file it was read from (the scene and its prefabs) is unchanged on disk.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/ScenePlan.h"

namespace engine {

class ScenePlanCache {
public:
    // The plan of `scene` with prefabs from `prefabDir`, or null when none is kept or a file changed.
    static std::shared_ptr<const ScenePlan> Find(const std::filesystem::path& scene, const std::filesystem::path& prefabDir);
    static void Keep(const std::filesystem::path& scene, const std::filesystem::path& prefabDir,
                     std::shared_ptr<const ScenePlan> plan);
};

}  // namespace engine
