#pragma once
// Reads clip recipes from a content file (content/audio/*.json: {"clips": {"name": {...}}}).
// A recipe with a fault is refused with one message naming the file, line, clip and field;
// the file's other recipes still load. The format is in content/audio/README.md.
#include <memory>
#include <string>
#include <vector>

#include "engine/synth/ClipRecipe.h"

namespace engine::synth {

class RecipeReader {
public:
    struct Result {
        std::vector<std::shared_ptr<const ClipRecipe>> recipes;
        std::vector<std::string> refusals;
    };
    static Result ReadFile(const std::string& path);
};

}  // namespace engine::synth
