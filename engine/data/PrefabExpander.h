#pragma once
// Reads a file's objects into the plan and instances the prefabs it names (content/prefabs/<name>.json),
// nested ones included. An instance entry:
//     {"id": 10, "prefab": "hud", "parent": 1, "name": "HUD", "active": true, "transform": {...},
//      "overrides": {"2": {"name": "Score", "active": false, "transform": {...},
//                          "fields": {"Text": {"text": "0"}}}}}
// The instance's own properties go to the prefab's one root object; overrides are keyed by ids
// within the prefab ("3/1" reaches into a nested instance).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/data/JsonValue.h"

#include "engine/data/ObjectReader.h"
#include "engine/data/ScenePlan.h"

namespace engine {

class PrefabExpander {
public:
    // The most prefabs one instance may hold inside each other. Expanding recurses once per
    // level; real content nests three or four, and the cap keeps a hostile file off the stack.
    static constexpr size_t maxDepth = 32;

    PrefabExpander(ScenePlan& plan, std::filesystem::path prefabDir) : plan_(plan), reader_(plan), dir_(std::move(prefabDir)) {}

    // Every entry of `file`'s "objects", under `scope`.
    void Expand(const SceneFile& file, const PlanScope& scope);

private:
    void Instance(const JsonValue& entry, size_t position, const PlanScope& scope);
    const SceneFile& Load(const std::string& name, const Blame& blame, const JsonValue& node);
    int RootOf(size_t first, const std::string& name, const Blame& blame, const JsonValue& node) const;
    void Override(const std::string& id, const JsonValue& declared, const PlanScope& inner, const PlanScope& scope,
                  const std::string& prefab, const Blame& blame);

    ScenePlan& plan_;
    ObjectReader reader_;
    std::filesystem::path dir_;
    std::map<std::string, const SceneFile*> loaded_;
    std::vector<std::string> chain_;  // the prefabs being expanded, outermost first
};

}  // namespace engine
