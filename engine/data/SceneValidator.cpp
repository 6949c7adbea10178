#include "engine/data/SceneValidator.h"

#include <cstdint>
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
    // Walk up from each object in turn. An object whose parents are known to end at a root ends
    // the walk, so each object is walked over once however deep the tree; meeting the walk's own
    // path again is a loop, and the object it started from is the one to blame.
    enum : uint8_t { Unknown, OnThisWalk, ReachesRoot };
    std::vector<uint8_t> state(plan_.objects.size(), Unknown);
    auto parentOf = [&](int at) { return plan_.objects[static_cast<size_t>(at)].parent; };
    for (size_t i = 0; i < plan_.objects.size(); ++i) {
        int at = static_cast<int>(i);
        for (; at >= 0 && state[static_cast<size_t>(at)] == Unknown; at = parentOf(at)) state[static_cast<size_t>(at)] = OnThisWalk;
        if (at >= 0 && state[static_cast<size_t>(at)] == OnThisWalk) {
            const ObjectPlan& object = plan_.objects[i];
            Blame(*object.parentScope->file, Blame::Object(object.IdIn(*object.parentScope), object.name))
                .Fail("parent", object.parentRef, "the parents form a loop");
        }
        for (at = static_cast<int>(i); at >= 0 && state[static_cast<size_t>(at)] == OnThisWalk; at = parentOf(at))
            state[static_cast<size_t>(at)] = ReachesRoot;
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
