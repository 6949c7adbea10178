/*
 * Flattens a file and the prefabs it names into one list of planned objects. Expand sends a plain
 * entry to the reader and a prefab entry to Instance, which loads the prefab and calls Expand
 * again under a longer key prefix. Only after that inner pass are the instance's own properties
 * and overrides applied, since they change objects the pass has added. chain_ holds the names open
 * at the moment and bounds the recursion.
 */
#include "engine/data/PrefabExpander.h"

#include <algorithm>
#include <cctype>

#include "engine/core/TypeRegistry.h"
#include "engine/data/Blame.h"
#include "engine/data/ContentPath.h"
#include "engine/data/JsonShape.h"

namespace engine {

namespace {

using json = JsonValue;

bool IsPrefabName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters: isalnum is undefined for a negative char, which bytes outside ASCII
        // can be.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
    });
}

}  // namespace

void PrefabExpander::Expand(const SceneFile& file, const PlanScope& scope) {
    const json& root = file.root();
    Blame blame(file, "");
    const json* objects = root.Find("objects");
    // `objects` is dereferenced below, so this relies on Fail not returning.
    if (!objects || !objects->IsList()) blame.Fail("objects", &root, "a scene or prefab lists its objects in \"objects\": [...]");
    if (const JsonMember* key = JsonShape::UnknownKey(root, {"objects"})) blame.Fail(key->key, &key->value, "unknown key");
    plan_.objects.reserve(plan_.objects.size() + objects->size());
    plan_.keys.Reserve(objects->size());
    for (size_t i = 0; i < objects->size(); ++i) {
        const json& entry = (*objects)[i];
        // The key alone makes an entry an instance, whatever its value; Instance checks that it is
        // a usable name.
        if (entry.Find("prefab")) Instance(entry, i, scope);
        else reader_.ReadObject(entry, i, scope);
    }
}

void PrefabExpander::Instance(const json& entry, size_t position, const PlanScope& scope) {
    Blame blame(*scope.file, entry, position);
    if (const JsonMember* key = JsonShape::UnknownKey(
            entry, {"id", "prefab", "name", "tag", "layer", "active", "parent", "transform", "overrides"}))
        blame.Fail(key->key, &key->value, "unknown key");
    const std::string key = reader_.ReadKey(entry, blame, scope);
    const json& prefab = *entry.Find("prefab");
    if (!prefab.IsText() || !IsPrefabName(prefab.Text()))
        blame.Fail("prefab", &prefab, "expected a prefab name like \"hud\" or \"ui/pause\", not " + JsonShape::Describe(prefab));
    const std::string name(prefab.Text());
    // Must run before the nested Expand, or a prefab that contains itself would recurse until the
    // depth cap. With chain_ holding a and b, naming a again reports "a > b > a".
    if (std::find(chain_.begin(), chain_.end(), name) != chain_.end()) {
        std::string path;
        for (const auto& p : chain_) path += p + " > ";
        blame.Fail("prefab", &prefab, "broken prefab: \"" + name + "\" contains itself (" + path + name + ")");
    }
    // With 32 names open, the next one is refused. chain_ cannot be empty here, so front() has a
    // name to report.
    if (chain_.size() >= maxDepth)
        blame.Fail("prefab", &prefab, "broken prefab: \"" + name + "\" would nest prefabs more than " +
                                          std::to_string(maxDepth) + " deep (inside \"" + chain_.front() + "\")");

    const SceneFile& file = Load(name, blame, prefab);
    // An instance with key "10" gets the prefix "10/", so id 2 inside the prefab resolves as
    // "10/2".
    const PlanScope& inner = plan_.AddScope(key + "/", file);
    // An index rather than a pointer, because the nested Expand appends to the vector and may move
    // its elements.
    const size_t first = plan_.objects.size();
    chain_.push_back(name);
    Expand(file, inner);
    // The name is dropped once its contents are read, so two instances of one prefab side by side
    // are fine; only nesting inside itself is refused.
    chain_.pop_back();

    const int root = RootOf(first, name, blame, prefab);
    // An instance adds no object of its own, so its key goes to the prefab's root.
    reader_.Register(key, root, blame, *entry.Find("id"));
    // Read under the outer scope, because these values are written in the file that holds the
    // instance and their ids belong to that file.
    reader_.ReadProperties(entry, plan_.objects[static_cast<size_t>(root)], blame, scope, true);
    if (const json* overrides = entry.Find("overrides")) {
        if (!overrides->IsObject()) blame.Fail("overrides", overrides, "expected {\"id within the prefab\": {...}}");
        for (const JsonMember& o : overrides->Members()) Override(std::string(o.key), o.value, inner, scope, name, blame);
    }
}

const SceneFile& PrefabExpander::Load(const std::string& name, const Blame& blame, const json& node) {
    // Instances of the same prefab share one parsed file.
    auto it = loaded_.find(name);
    if (it != loaded_.end()) return *it->second;
    std::filesystem::path path;
    std::string why;
    if (!ContentPath::Inside(dir_, name + ".json", path, why)) blame.Fail("prefab", &node, "broken prefab: " + why);
    if (!std::filesystem::is_regular_file(path))
        blame.Fail("prefab", &node, "broken prefab: no file " + path.generic_string());
    plan_.files.push_back(SceneFile::Read(path));
    // The plan owns the file through a unique_ptr, so this plain pointer stays good when the
    // `files` vector grows.
    return *(loaded_[name] = plan_.files.back().get());
}

int PrefabExpander::RootOf(size_t first, const std::string& name, const Blame& blame, const json& node) const {
    int root = -1, roots = 0;
    for (size_t i = first; i < plan_.objects.size(); ++i) {
        // Looks only at objects added from `first` on. If the prefab filled 5 to 8 and only 5
        // names no parent, the root is 5; none or two such objects are refused.
        if (plan_.objects[i].parentRef) continue;
        if (roots++ == 0) root = static_cast<int>(i);
    }
    if (roots != 1)
        blame.Fail("prefab", &node, "broken prefab: \"" + name + "\" has " + std::to_string(roots) +
                                        " root objects; a prefab has exactly one");
    return root;
}

void PrefabExpander::Override(const std::string& id, const json& declared, const PlanScope& inner, const PlanScope& scope,
                              const std::string& prefab, const Blame& blame) {
    // The id is looked up under the instance's prefix: "3/1" in instance 10 finds "10/3/1". Values
    // inside the override still resolve under `scope`, where they were written.
    const int found = plan_.IndexOf(inner.prefix, id);
    if (found < 0) blame.Fail("overrides." + id, &declared, "broken prefab: \"" + prefab + "\" has no object with id " + id);
    ObjectPlan& target = plan_.objects[static_cast<size_t>(found)];
    Blame there(*scope.file, Blame::Object(target.IdIn(scope), target.name));
    if (!declared.IsObject()) there.Fail("overrides." + id, &declared, "expected {\"name\", \"active\", \"transform\", \"fields\"}");
    if (const JsonMember* key = JsonShape::UnknownKey(declared, {"name", "tag", "layer", "active", "transform", "fields"}))
        there.Fail(key->key, &key->value, "unknown key");
    reader_.ReadProperties(declared, target, there, scope, false);
    const json* fields = declared.Find("fields");
    if (!fields) return;
    if (!fields->IsObject()) there.Fail("fields", fields, "expected {\"ComponentType\": {\"field\": value}}");
    for (const JsonMember& f : fields->Members()) {
        const std::string typeName(f.key);
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) there.Fail("fields." + typeName, &f.value, "unknown component type \"" + typeName + "\"");
        // The type must match exactly, so a derived component is not found by its base's name. Of
        // two components of the same type, the first takes the override.
        auto component = std::find_if(target.components.begin(), target.components.end(),
                                      [&](const ComponentPlan& c) { return c.type == type; });
        if (component == target.components.end())
            there.Fail("fields." + typeName, &f.value, "broken prefab: the object has no " + type->name + " to override");
        reader_.ReadFields(f.value, *component, there, scope);
    }
}

}  // namespace engine
