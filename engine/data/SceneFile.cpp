#include "engine/data/SceneFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/data/JsonLines.h"
#include "engine/data/SceneError.h"

namespace engine {

std::unique_ptr<SceneFile> SceneFile::Read(const std::filesystem::path& path) {
    auto file = std::make_unique<SceneFile>();
    file->path_ = path.generic_string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(file->path_ + ": cannot read the file");
    std::string text;
    std::error_code unknown;
    if (const auto size = std::filesystem::file_size(path, unknown); !unknown) text.reserve(size);
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<size_t>(in.gcount()));
    try {
        file->document_.Parse(std::move(text));
    } catch (const nlohmann::json::parse_error& e) {
        // The reader's message starts with its own code and position; keep only what went wrong.
        std::string what = e.what();
        size_t colon = what.find(": ", what.find("parse error"));
        if (colon != std::string::npos) what = what.substr(colon + 2);
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        throw SceneError(file->path_ + ":" + std::to_string(JsonLines::LineAtByte(file->document_.text(), offset)) +
                         ": not valid JSON: " + what);
    }
    return file;
}

}  // namespace engine
