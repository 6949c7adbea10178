/*
 * A process-wide table of finished plans, looked up by scene path and prefab folder together. Find
 * rereads a plan's files and compares their text before giving it out.
 */
#include "engine/data/ScenePlanCache.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const ScenePlan>>& Kept() {
    static std::map<std::string, std::shared_ptr<const ScenePlan>> kept;
    return kept;
}

std::string KeyOf(const std::filesystem::path& scene, const std::filesystem::path& prefabDir) {
    // The line break keeps the two paths apart, so "a" with "bc" and "ab" with "c" differ.
    return scene.generic_string() + '\n' + prefabDir.generic_string();
}

}  // namespace

std::shared_ptr<const ScenePlan> ScenePlanCache::Find(const std::filesystem::path& scene, const std::filesystem::path& prefabDir) {
    auto it = Kept().find(KeyOf(scene, prefabDir));
    if (it == Kept().end()) return nullptr;
    const auto& files = it->second->files;
    if (!std::all_of(files.begin(), files.end(), [](const auto& f) { return f->Unchanged(); })) {
        // Drops only the table's share; a holder of the old plan keeps it alive.
        Kept().erase(it);
        return nullptr;
    }
    return it->second;
}

void ScenePlanCache::Keep(const std::filesystem::path& scene, const std::filesystem::path& prefabDir,
                          std::shared_ptr<const ScenePlan> plan) {
    Kept()[KeyOf(scene, prefabDir)] = std::move(plan);
}

}  // namespace engine
