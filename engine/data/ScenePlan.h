#pragma once
// A scene file read, prefabs expanded and checked, before any object exists. The builder turns it
// into objects; values stay in the parsed documents, which the plan owns.
//
// Every object has a key: its id in the scene ("7"), or the instance's id and its id within the
// prefab ("10/2", nested "10/3/2"). A value resolves ids in the id space of the file it was written
// in: a prefab's own values under the instance's prefix, a scene's overrides under the scene's.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonValue.h"

#include "engine/core/Math.h"
#include "engine/data/PlanKeys.h"
#include "engine/data/SceneFile.h"

namespace engine {

struct FieldInfo;
struct TypeInfo;

// The file a value was written in and the key prefix its ids resolve under.
struct PlanScope {
    std::string prefix;
    const SceneFile* file = nullptr;
};

struct FieldPlan {
    const FieldInfo* field = nullptr;  // null: the behaviour's `enabled` switch
    const JsonValue* value = nullptr;
    const PlanScope* scope = nullptr;
    bool linked = false;  // holds references: written once every object exists
};

struct ComponentPlan {
    const TypeInfo* type = nullptr;
    std::vector<FieldPlan> fields;
};

struct ObjectPlan {
    std::string key;
    const PlanScope* scope = nullptr;  // the file that declares the object
    const JsonValue* node = nullptr;
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position{0};
    Quaternion rotation = math::Identity();
    Vector3 scale{1};
    const JsonValue* parentRef = nullptr;
    const PlanScope* parentScope = nullptr;
    int parent = -1;
    std::vector<ComponentPlan> components;

    // The object's id as the file of `where` names it: "2" in its prefab, "10/2" in the scene.
    std::string IdIn(const PlanScope& where) const {
        return key.compare(0, where.prefix.size(), where.prefix) == 0 ? key.substr(where.prefix.size()) : key;
    }
};

struct ScenePlan {
    std::vector<std::unique_ptr<SceneFile>> files;
    std::vector<std::unique_ptr<PlanScope>> scopes;
    std::vector<ObjectPlan> objects;
    PlanKeys keys;

    // The object that `id` names in the id space of `prefix`, or -1.
    int IndexOf(std::string_view prefix, std::string_view id) const { return keys.Find(prefix, id); }

    const PlanScope& AddScope(std::string prefix, const SceneFile& file) {
        scopes.push_back(std::make_unique<PlanScope>(PlanScope{std::move(prefix), &file}));
        return *scopes.back();
    }
};

}  // namespace engine
