/*
 * Opens a content folder's scenes as stepwise builds and can try one without creating objects.
 * Construction installs the folder's audio recipes.
 */
#include "engine/data/JsonSceneSource.h"

#include "engine/data/JsonSceneBuild.h"
#include "engine/synth/RecipeBook.h"

namespace engine {

JsonSceneSource::JsonSceneSource(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {
    auto book = synth::RecipeBook::LoadFolderOnce((contentDir_ / "audio").string());
    // Taken first, because the book is moved away on the next line.
    recipeRefusals_ = book->refusals();
    synth::RecipeBook::Install(std::move(book));
}

std::unique_ptr<SceneBuild> JsonSceneSource::Open(int buildIndex, const BuildEntry& entry) {
    return std::make_unique<JsonSceneBuild>(contentDir_, buildIndex, entry, objectsPerStep, onRefused);
}

std::string JsonSceneSource::Check(int buildIndex, const BuildEntry& entry) const {
    // Without a listener, a refusal found here goes only to the caller, not to onRefused.
    JsonSceneBuild build(contentDir_, buildIndex, entry, objectsPerStep, nullptr);
    build.Step();  // read
    if (build.error.empty()) build.Step();  // check; objects are created only by the steps after it
    return build.error;
}

}  // namespace engine
