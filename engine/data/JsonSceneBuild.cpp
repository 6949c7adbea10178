/*
 * Runs one scene load as a state machine, where each Step does one stage's work and hands on
 * through stage_, plan_ and next_. Reading resolves the entry's path and takes a cached plan or
 * expands a new one. Checking validates and caches only a new plan. Creating and linking then walk
 * the plan's objects in chunks, and a std::exception from a stage ends the load with its message
 * in error.
 */
#include "engine/data/JsonSceneBuild.h"

#include <algorithm>

#include "engine/data/ContentPath.h"
#include "engine/data/PrefabExpander.h"
#include "engine/data/SceneError.h"
#include "engine/data/ScenePlanCache.h"
#include "engine/data/SceneValidator.h"

namespace engine {

// A chunk of 0 would divide by zero in Progress and never move next_ forward, so it is raised to
// 1.
JsonSceneBuild::JsonSceneBuild(std::filesystem::path contentDir, int buildIndex, BuildEntry entry, size_t objectsPerStep,
                               RefusalListener refused)
    : contentDir_(std::move(contentDir)),
      buildIndex_(buildIndex),
      entry_(std::move(entry)),
      chunk_(std::max<size_t>(1, objectsPerStep)),
      refused_(std::move(refused)) {}

void JsonSceneBuild::Read() {
    // Whatever is wrong with the entry itself is blamed on its line of the build list.
    std::string where = (contentDir_ / "build.json").generic_string();
    if (entry_.line > 0) where += ":" + std::to_string(entry_.line);
    where += ": scene " + std::to_string(buildIndex_) + " \"" + entry_.name + "\"";
    if (entry_.file.empty()) throw SceneError(where + " is not built yet: the build list gives it no file");
    std::filesystem::path path;
    std::string why;
    if (!ContentPath::Inside(contentDir_, entry_.file, path, why)) throw SceneError(where + ", file: " + why);
    // With an error_code a failed lookup shows in the status instead of throwing, so the message
    // can still name the build entry.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status))
        throw SceneError(where + " is not built yet: there is no file " + path.generic_string());
    if (!std::filesystem::is_regular_file(status))
        throw SceneError(where + ", file: " + path.generic_string() + " is " +
                         (std::filesystem::is_directory(status) ? "a folder" : "not a regular file") + ", not a scene file");
    path_ = path;
    // A cache hit leaves fresh_ null, which is how the Check stage knows there is nothing to
    // validate or keep.
    if ((plan_ = ScenePlanCache::Find(path_, contentDir_ / "prefabs"))) return;
    fresh_ = std::make_shared<ScenePlan>();
    fresh_->files.push_back(SceneFile::Read(path));
    // The reference is to the pointed-to file, not to the vector's slot, so it holds even if files
    // grows during expansion.
    const SceneFile& file = *fresh_->files.back();
    PrefabExpander(*fresh_, contentDir_ / "prefabs").Expand(file, fresh_->AddScope("", file));
    plan_ = fresh_;
}

// Needs plan_, so it is called only after a successful Read. With 600 objects and chunks of 256
// there are 3 chunks and 8 steps, so reading alone gives 1/8.
float JsonSceneBuild::Progress() const {
    // Reading and checking count one step each, then a step per chunk to create and one to link.
    const size_t chunks = (plan_->objects.size() + chunk_ - 1) / chunk_;
    return std::min(1.0f, static_cast<float>(stepsDone_) / static_cast<float>(2 + 2 * chunks));
}

float JsonSceneBuild::Step() {
    try {
        switch (stage_) {
            case Stage::Read:
                Read();
                stage_ = Stage::Check;
                break;
            case Stage::Check:
                if (fresh_) {
                    SceneValidator(*fresh_).Check();
                    // Check throws on a bad plan, so a refused one does not reach the cache.
                    ScenePlanCache::Keep(path_, contentDir_ / "prefabs", fresh_);
                    fresh_.reset();
                }
                builder_.emplace(*plan_);
                stage_ = plan_->objects.empty() ? Stage::Done : Stage::Create;
                break;
            case Stage::Create:
            case Stage::Link: {
                // For 600 objects and chunks of 256 the ranges are 0-256, 256-512 and 512-600, the
                // end excluded.
                const size_t end = std::min(plan_->objects.size(), next_ + chunk_);
                if (stage_ == Stage::Create) builder_->Create(next_, end);
                else builder_->Link(next_, end);
                next_ = end;
                if (next_ == plan_->objects.size()) {
                    // Linking starts again from object 0, and only once every object has been
                    // created.
                    next_ = 0;
                    stage_ = stage_ == Stage::Create ? Stage::Link : Stage::Done;
                }
                break;
            }
            case Stage::Done: return 1.0f;
        }
    } catch (const std::exception& e) {
        // The boundary of data loading: whatever went wrong becomes the scene's one message.
        error = e.what();
        if (dynamic_cast<const SceneError*>(&e) == nullptr) error = (contentDir_ / entry_.file).generic_string() + ": " + error;
        // Set before the listener runs, so that even if it throws, a later Step does not resume
        // the failed stage.
        stage_ = Stage::Done;
        if (refused_) refused_(error);
        return 1.0f;
    }
    stepsDone_++;
    // 1 is kept for a finished load: 301 of 302 steps would be 0.997 and is given as 0.99.
    return stage_ == Stage::Done ? 1.0f : std::min(Progress(), 0.99f);
}

}  // namespace engine
