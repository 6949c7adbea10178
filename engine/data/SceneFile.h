#pragma once
// One scene, prefab or build-list file: its path as messages show it, and its parsed document.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/JsonDocument.h"

namespace engine {

class SceneFile {
public:
    // The largest scene file read in; the biggest level is a few hundred kB.
    static constexpr size_t maxBytes = 64u << 20;

    // Reads and parses `path`. A missing file or text that is not JSON throws a SceneError naming
    // the file and the line.
    static std::unique_ptr<SceneFile> Read(const std::filesystem::path& path);

    const std::string& path() const { return path_; }
    // Whether the file on disk still holds the text that was read (by content: a file rewritten
    // within the clock's tick keeps its time, and often its size).
    bool Unchanged() const;
    const JsonValue& root() const { return document_.root(); }
    // The line on which `node` (a value of root()) was written; 0 when unknown.
    int LineOf(const JsonValue* node) const { return document_.LineOf(node); }

private:
    std::string path_;
    JsonDocument document_;
};

}  // namespace engine
