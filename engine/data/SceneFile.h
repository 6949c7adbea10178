#pragma once
// One scene, prefab or build-list file: its text, kept for line lookups, and the parsed document.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/SceneJson.h"

namespace engine {

class SceneFile {
public:
    SceneFile() = default;
    ~SceneFile();
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;

    // Reads and parses `path`. A missing file or text that is not JSON throws a SceneError naming
    // the file and the line.
    static std::unique_ptr<SceneFile> Read(const std::filesystem::path& path);

    // The path as messages show it.
    const std::string& path() const { return path_; }
    const SceneJson& root() const { return root_; }
    // The line on which `node` (a value of root()) was written; 0 when unknown.
    int LineOf(const SceneJson* node) const;

private:
    std::string path_;
    std::string text_;
    JsonArena arena_;  // holds root_'s nodes
    SceneJson root_;
};

}  // namespace engine
