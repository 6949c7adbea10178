#include "engine/data/SceneFile.h"

#include <fstream>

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
    } catch (const JsonSyntaxError& e) {
        throw SceneError(file->path_ + ":" + std::to_string(JsonLines::LineAtByte(file->document_.text(), e.byte)) +
                         ": not valid JSON: " + e.what());
    }
    return file;
}

}  // namespace engine
