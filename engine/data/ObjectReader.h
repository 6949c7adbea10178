#pragma once
// Reads the object-level parts of a scene or prefab file into the plan: plain objects with their
// components, and the properties and field values that prefab instances and overrides change.
#include <string>

#include "engine/data/JsonValue.h"

#include "engine/data/ScenePlan.h"

namespace engine {

class Blame;

class ObjectReader {
public:
    explicit ObjectReader(ScenePlan& plan) : plan_(plan) {}

    // Entry `position` of a file's "objects", read under `scope`; returns the object's plan index.
    int ReadObject(const JsonValue& entry, size_t position, const PlanScope& scope);
    // The entry's key under `scope`; the id must be a whole number from 0.
    std::string ReadKey(const JsonValue& entry, const Blame& blame, const PlanScope& scope) const;
    // Gives `key` to the object at `index`; a key already taken is a duplicate id.
    void Register(const std::string& key, int index, const Blame& blame, const JsonValue& idNode);
    // Name, tag, layer, active, transform and, when `withParent`, parent: from an object entry,
    // a prefab instance or an override.
    void ReadProperties(const JsonValue& declared, ObjectPlan& object, const Blame& blame, const PlanScope& scope,
                        bool withParent) const;
    // {"field": value, "enabled": false} for one component; a later value of a field replaces an earlier one.
    void ReadFields(const JsonValue& fields, ComponentPlan& component, const Blame& blame,
                    const PlanScope& scope) const;

private:
    // Entry `position` of an object's "components": a type an object can carry, and its fields.
    void ReadComponent(const JsonValue& entry, size_t position, ComponentPlan& component, const Blame& blame,
                       const PlanScope& scope) const;

    ScenePlan& plan_;
};

}  // namespace engine
