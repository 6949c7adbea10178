#include "engine/data/SceneFile.h"

#include <fstream>
#include <sstream>

#include "engine/data/JsonLines.h"
#include "engine/data/SceneError.h"

namespace engine {

std::unique_ptr<SceneFile> SceneFile::Read(const std::filesystem::path& path) {
    auto file = std::make_unique<SceneFile>();
    file->path_ = path.generic_string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(file->path_ + ": cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    file->text_ = std::move(text).str();
    try {
        JsonArena::Use use(file->arena_);
        file->root_ = SceneJson::parse(file->text_);
    } catch (const nlohmann::detail::parse_error& e) {
        // The reader's message starts with its own code and position; keep only what went wrong.
        std::string what = e.what();
        size_t colon = what.find(": ", what.find("parse error"));
        if (colon != std::string::npos) what = what.substr(colon + 2);
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        throw SceneError(file->path_ + ":" + std::to_string(JsonLines::LineAtByte(file->text_, offset)) +
                         ": not valid JSON: " + what);
    }
    return file;
}

SceneFile::~SceneFile() {
    JsonArena::Use use(arena_);
    root_ = nullptr;
}

int SceneFile::LineOf(const SceneJson* node) const { return JsonLines::LineOf(text_, root_, node); }

}  // namespace engine
