/*
 * Loads a whole JSON file into a document and turns both read failures and syntax errors into
 * SceneError.
 */
#include "engine/data/SceneFile.h"

#include "engine/data/JsonLines.h"
#include "engine/data/SceneError.h"
#include "engine/store/FileBytes.h"

namespace engine {

std::unique_ptr<SceneFile> SceneFile::Read(const std::filesystem::path& path) {
    auto file = std::make_unique<SceneFile>();
    file->path_ = path.generic_string();
    std::string text, why;
    // The reason starts with the path, as every message of a file does.
    if (!ReadFileText(path, maxBytes, text, &why)) throw SceneError(why);
    try {
        file->document_.Parse(std::move(text));
    } catch (const JsonSyntaxError& e) {
        // The text was moved into the document, so the line is counted from the document's copy.
        throw SceneError(file->path_ + ":" + std::to_string(JsonLines::LineAtByte(file->document_.text(), e.byte)) +
                         ": not valid JSON: " + e.what());
    }
    return file;
}

bool SceneFile::Unchanged() const {
    std::string now;
    // A file that can no longer be read counts as changed.
    return ReadFileText(path_, maxBytes, now) && now == document_.text();
}

}  // namespace engine
