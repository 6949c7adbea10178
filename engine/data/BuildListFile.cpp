/*
 * Reads build.json into a BuildList, checking the shape strictly: unknown keys, unnamed scenes and
 * repeated names are all refused. The root is checked first, then the scenes in file order, and
 * the first fault found ends the read by throwing. Whether a scene's file exists or stays inside
 * the content folder is not checked here.
 */
#include "engine/data/BuildListFile.h"

#include <set>

#include "engine/data/Blame.h"
#include "engine/data/JsonShape.h"
#include "engine/data/SceneFile.h"

namespace engine {

BuildList BuildListFile::Read(const std::filesystem::path& contentDir) {
    auto file = SceneFile::Read(contentDir / "build.json");
    const JsonValue& root = file->root();
    const JsonValue* scenes = root.Find("scenes");
    // A missing list has no node of its own, so the root stands in to give the message a line.
    if (!scenes || !scenes->IsList()) Blame(*file, "").Fail("scenes", scenes ? scenes : &root, "the build list is {\"scenes\": [...]}");
    if (const JsonMember* key = JsonShape::UnknownKey(root, {"scenes"})) Blame(*file, "").Fail(key->key, &key->value, "unknown key");

    BuildList list;
    std::set<std::string> names;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const JsonValue& scene = (*scenes)[i];
        // The position counts from 0, matching the build index.
        Blame blame(*file, "scene " + std::to_string(i));
        if (!scene.IsObject()) blame.Fail("", &scene, "expected {\"name\": ..., \"file\": ...}");
        if (const JsonMember* key = JsonShape::UnknownKey(scene, {"name", "file"})) blame.Fail(key->key, &key->value, "unknown key");
        const JsonValue* name = scene.Find("name");
        if (!name || !name->IsText() || name->Text().empty()) blame.Fail("name", name ? name : &scene, "every scene needs a name");
        // The line starts as that of the scene's object, which is what remains when no file is
        // given.
        BuildEntry entry{std::string(name->Text()), {}, file->LineOf(&scene)};
        // The insert fails when an earlier scene already took the name.
        if (!names.insert(entry.name).second) blame.Fail("name", name, "the name \"" + entry.name + "\" is used twice");
        if (const JsonValue* path = scene.Find("file")) {
            if (!path->IsText() || path->Text().empty()) blame.Fail("file", path, "expected a path relative to the content folder");
            entry.file = path->Text();
            entry.line = file->LineOf(path);  // a fault of the file is blamed on the line that names it
        }
        list.scenes.push_back(std::move(entry));
    }
    return list;
}

}  // namespace engine
