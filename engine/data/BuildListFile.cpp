#include "engine/data/BuildListFile.h"

#include <set>

#include "engine/data/Blame.h"
#include "engine/data/JsonShape.h"
#include "engine/data/SceneFile.h"

namespace engine {

BuildList BuildListFile::Read(const std::filesystem::path& contentDir) {
    auto file = SceneFile::Read(contentDir / "build.json");
    const SceneJson& root = file->root();
    const SceneJson* scenes = root.is_object() ? JsonShape::Member(root, "scenes") : nullptr;
    if (!scenes || !scenes->is_array()) Blame(*file, "").Fail("scenes", &root, "the build list is {\"scenes\": [...]}");
    if (const std::string* key = JsonShape::UnknownKey(root, {"scenes"})) Blame(*file, "").Fail(*key, &root[*key], "unknown key");

    BuildList list;
    std::set<std::string> names;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const SceneJson& scene = (*scenes)[i];
        Blame blame(*file, "scene " + std::to_string(i));
        if (!scene.is_object()) blame.Fail("", &scene, "expected {\"name\": ..., \"file\": ...}");
        if (const std::string* key = JsonShape::UnknownKey(scene, {"name", "file"})) blame.Fail(*key, &scene[*key], "unknown key");
        const SceneJson* name = JsonShape::Member(scene, "name");
        if (!name || !name->is_string() || name->get_ref<const std::string&>().empty())
            blame.Fail("name", name ? name : &scene, "every scene needs a name");
        if (!names.insert(name->get<std::string>()).second)
            blame.Fail("name", name, "the name \"" + name->get<std::string>() + "\" is used twice");
        BuildEntry entry{name->get<std::string>(), {}};
        if (const SceneJson* path = JsonShape::Member(scene, "file")) {
            if (!path->is_string() || path->get_ref<const std::string&>().empty())
                blame.Fail("file", path, "expected a path relative to the content folder");
            entry.file = path->get<std::string>();
        }
        list.scenes.push_back(std::move(entry));
    }
    return list;
}

}  // namespace engine
