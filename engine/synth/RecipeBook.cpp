/*
 * Gathers the recipes of a folder into a book keyed by clip name, and holds the one book that is
 * installed for the process. LoadFolder reads the files afresh; LoadFolderOnce compares the
 * folder's texts with those of its last load and calls LoadFolder when they differ. Books are held
 * by shared pointer, so a holder keeps its book when another replaces it.
 */
#include "engine/synth/RecipeBook.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/SceneFile.h"
#include "engine/store/FileBytes.h"
#include "engine/synth/RecipeReader.h"

namespace engine::synth {

namespace {
std::shared_ptr<const RecipeBook>& Slot() {
    static std::shared_ptr<const RecipeBook> book = std::make_shared<RecipeBook>();
    return book;
}

// The recipe files of a folder in name order; none when it is not a folder.
std::vector<std::filesystem::path> RecipeFiles(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json" && entry.is_regular_file(error)) files.push_back(entry.path());
    // Directory order is unspecified, and the first clip of a name wins, so the sort decides which
    // file that is.
    std::sort(files.begin(), files.end());
    return files;
}

// Each file with its text, to tell by content whether a folder changed.
using FolderText = std::vector<std::pair<std::filesystem::path, std::string>>;

FolderText TextOf(const std::vector<std::filesystem::path>& files) {
    FolderText texts;
    for (const auto& path : files) {
        std::string text;
        ReadFileText(path, SceneFile::maxBytes, text);
        texts.emplace_back(path, std::move(text));
    }
    return texts;
}

}  // namespace

std::shared_ptr<RecipeBook> RecipeBook::LoadFolder(const std::string& folder) {
    auto book = std::make_shared<RecipeBook>();
    for (const auto& path : RecipeFiles(folder)) {
        RecipeReader::Result read = RecipeReader::ReadFile(path.string());
        book->refusals_.insert(book->refusals_.end(), read.refusals.begin(), read.refusals.end());
        for (auto& recipe : read.recipes) {
            // emplace leaves an existing entry as it is; the iterator then points to the earlier
            // recipe, whose file the message names.
            auto [at, added] = book->recipes_.emplace(recipe->name, recipe);
            if (!added)
                book->refusals_.push_back(recipe->file + ": clip \"" + recipe->name + "\": already made by " + at->second->file);
        }
    }
    return book;
}

std::shared_ptr<const RecipeBook> RecipeBook::LoadFolderOnce(const std::string& folder) {
    struct Kept {
        FolderText texts;
        std::shared_ptr<const RecipeBook> book;
    };
    static std::map<std::string, Kept> kept;
    // Taken before reading: a file changed while it is read is read again next time.
    FolderText texts = TextOf(RecipeFiles(folder));
    Kept& k = kept[folder];
    // Paths are compared along with the texts, so a renamed, added or removed file also causes a
    // reload.
    if (!k.book || k.texts != texts) k = {std::move(texts), LoadFolder(folder)};
    return k.book;
}

// The pointer is good while the recipe is still held by this book or another owner; Share makes
// the caller such an owner.
const ClipRecipe* RecipeBook::Find(const std::string& name) const {
    auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const ClipRecipe> RecipeBook::Share(const std::string& name) const {
    auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : it->second;
}

// Null installs an empty book, so the slot is never null and Installed can dereference it.
void RecipeBook::Install(std::shared_ptr<const RecipeBook> book) { Slot() = book ? std::move(book) : std::make_shared<RecipeBook>(); }
const RecipeBook& RecipeBook::Installed() { return *Slot(); }
std::shared_ptr<const RecipeBook> RecipeBook::InstalledShared() { return Slot(); }

}  // namespace engine::synth
