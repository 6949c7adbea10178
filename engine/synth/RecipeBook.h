#pragma once
// Every clip recipe of a content folder (<content>/audio/*.json), found by clip name. The book a
// front-end installs is the one scene loading asks for clip lengths, so `clip.length` is always
// the length of the audio the recipe makes, in the runner as in the window.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth/ClipRecipe.h"

namespace engine::synth {

class RecipeBook {
public:
    // Reads every .json file of `folder` in name order; a missing folder is an empty book.
    static std::shared_ptr<RecipeBook> LoadFolder(const std::string& folder);
    // The same book for every run of the process, read again only when the folder's files change:
    // music expands into thousands of layers, which a run that only asks clip lengths never plays.
    static std::shared_ptr<const RecipeBook> LoadFolderOnce(const std::string& folder);

    const ClipRecipe* Find(const std::string& name) const;
    std::shared_ptr<const ClipRecipe> Share(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<const ClipRecipe>>& all() const { return recipes_; }
    // One message per refused recipe or file: file, line, clip, field, what is wrong.
    const std::vector<std::string>& refusals() const { return refusals_; }

    static void Install(std::shared_ptr<const RecipeBook> book);
    // The installed book (an empty one until a front-end installs its content's).
    static const RecipeBook& Installed();
    static std::shared_ptr<const RecipeBook> InstalledShared();

private:
    std::map<std::string, std::shared_ptr<const ClipRecipe>> recipes_;
    std::vector<std::string> refusals_;
};

}  // namespace engine::synth
