#pragma once
// One scene, prefab or build-list file: its path as messages show it, and its parsed document.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/JsonDocument.h"
#include "engine/store/FileStamp.h"

namespace engine {

class SceneFile {
public:
    // The largest scene file read in; the biggest level is a few hundred kB.
    static constexpr size_t maxBytes = 64u << 20;

    // Reads and parses `path`. A missing file or text that is not JSON throws a SceneError naming
    // the file and the line.
    static std::unique_ptr<SceneFile> Read(const std::filesystem::path& path);

    const std::string& path() const { return path_; }
    // The file as it was just before it was read.
    const FileStamp& stamp() const { return stamp_; }
    // Whether the file on disk is still the one that was read.
    bool Unchanged() const { return FileStamp::Of(path_) == stamp_; }
    const JsonValue& root() const { return document_.root(); }
    // The line on which `node` (a value of root()) was written; 0 when unknown.
    int LineOf(const JsonValue* node) const { return document_.LineOf(node); }

private:
    std::string path_;
    FileStamp stamp_;
    JsonDocument document_;
};

}  // namespace engine
