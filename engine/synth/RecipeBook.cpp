#include "engine/synth/RecipeBook.h"

#include <algorithm>
#include <filesystem>

#include "engine/synth/RecipeReader.h"

namespace engine::synth {

namespace {
std::shared_ptr<const RecipeBook>& Slot() {
    static std::shared_ptr<const RecipeBook> book = std::make_shared<RecipeBook>();
    return book;
}
}  // namespace

std::shared_ptr<RecipeBook> RecipeBook::LoadFolder(const std::string& folder) {
    auto book = std::make_shared<RecipeBook>();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return book;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json" && entry.is_regular_file(error)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        RecipeReader::Result read = RecipeReader::ReadFile(path.string());
        book->refusals_.insert(book->refusals_.end(), read.refusals.begin(), read.refusals.end());
        for (auto& recipe : read.recipes) {
            auto [at, added] = book->recipes_.emplace(recipe->name, recipe);
            if (!added)
                book->refusals_.push_back(recipe->file + ": clip \"" + recipe->name + "\": already made by " + at->second->file);
        }
    }
    return book;
}

const ClipRecipe* RecipeBook::Find(const std::string& name) const {
    auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const ClipRecipe> RecipeBook::Share(const std::string& name) const {
    auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : it->second;
}

void RecipeBook::Install(std::shared_ptr<const RecipeBook> book) { Slot() = book ? std::move(book) : std::make_shared<RecipeBook>(); }
const RecipeBook& RecipeBook::Installed() { return *Slot(); }
std::shared_ptr<const RecipeBook> RecipeBook::InstalledShared() { return Slot(); }

}  // namespace engine::synth
