#pragma once
// The build list, content/build.json: every scene in build order, the index being the position.
//     {"scenes": [{"name": "startup", "file": "scenes/startup.json"}, {"name": "menu_check"}, ...]}
// A scene without a file is not built yet; loading it is refused with a message saying so.
#include <filesystem>

#include "engine/runtime/Scene.h"

namespace engine {

class BuildListFile {
public:
    // Reads <contentDir>/build.json; a fault throws a SceneError naming the file, the scene and the field.
    static BuildList Read(const std::filesystem::path& contentDir);
};

}  // namespace engine
