#include "engine/data/SceneValidator.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/data/Blame.h"
#include "engine/data/JsonShape.h"
#include "engine/data/PlanReferences.h"
#include "engine/data/ValueConverter.h"

namespace engine {

void SceneValidator::Check() {
    CheckParents();
    for (ObjectPlan& object : plan_.objects) CheckValues(object);
}

void SceneValidator::CheckParents() {
    static const std::vector<GameObject*> none;
    for (size_t i = 0; i < plan_.objects.size(); ++i) {
        ObjectPlan& object = plan_.objects[i];
        if (!object.parentRef) continue;
        Blame blame(*object.parentScope->file, Blame::Object(object.IdIn(*object.parentScope), object.name));
        std::string why;
        object.parent = PlanReferences(plan_, *object.parentScope, none).Find(*object.parentRef, why);
        if (object.parent < 0) blame.Fail("parent", object.parentRef, "missing parent: " + why);
        if (object.parent == static_cast<int>(i)) blame.Fail("parent", object.parentRef, "an object cannot be its own parent");
    }
    // Walk up from each object in turn. An object whose depth is known ends the walk, so each
    // object is walked over once however deep the tree; meeting the walk's own path again is a
    // loop, and the object it started from is the one to blame. Depths are then counted down the
    // walked path, and the first object past the cap is blamed.
    constexpr int unknown = -1, onThisWalk = -2;
    std::vector<int> depth(plan_.objects.size(), unknown);
    std::vector<int> path;
    auto parentOf = [&](int at) { return plan_.objects[static_cast<size_t>(at)].parent; };
    auto blame = [&](size_t at) {
        const ObjectPlan& object = plan_.objects[at];
        return Blame(*object.parentScope->file, Blame::Object(object.IdIn(*object.parentScope), object.name));
    };
    for (size_t i = 0; i < plan_.objects.size(); ++i) {
        path.clear();
        int at = static_cast<int>(i);
        for (; at >= 0 && depth[static_cast<size_t>(at)] == unknown; at = parentOf(at)) {
            depth[static_cast<size_t>(at)] = onThisWalk;
            path.push_back(at);
        }
        if (at >= 0 && depth[static_cast<size_t>(at)] == onThisWalk)
            blame(i).Fail("parent", plan_.objects[i].parentRef, "the parents form a loop");
        int below = at < 0 ? -1 : depth[static_cast<size_t>(at)];
        for (auto walked = path.rbegin(); walked != path.rend(); ++walked) {
            depth[static_cast<size_t>(*walked)] = ++below;
            if (below > maxDepth)
                blame(static_cast<size_t>(*walked))
                    .Fail("parent", plan_.objects[static_cast<size_t>(*walked)].parentRef,
                          "the object has more than " + std::to_string(maxDepth) + " parents above it");
        }
    }
}

void SceneValidator::CheckValues(ObjectPlan& object) {
    static const std::vector<GameObject*> none;
    for (ComponentPlan& component : object.components) {
        for (FieldPlan& field : component.fields) {
            // Worked out only for a message.
            auto blame = [&] { return Blame(*field.scope->file, Blame::Object(object.IdIn(*field.scope), object.name)); };
            auto label = [&] { return component.type->name + "." + (field.field ? field.field->name : "enabled"); };
            if (!field.field) {
                if (!field.value->IsBool())
                    blame().Fail(label(), field.value, "expected true or false, not " + JsonShape::Describe(*field.value));
                continue;
            }
            try {
                ValueConverter(PlanReferences(plan_, *field.scope, none)).Convert(*field.value, *field.field->type, nullptr);
            } catch (const ValueFault& fault) {
                blame().Fail(label(), fault);
            }
            field.linked = ValueConverter::HoldsReferences(*field.field->type);
        }
    }
}

}  // namespace engine
