#include "engine/data/SceneValidator.h"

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
    // Walk up from each object; a walk longer than the object count is a loop.
    for (size_t i = 0; i < plan_.objects.size(); ++i) {
        size_t steps = 0;
        for (int at = plan_.objects[i].parent; at >= 0; at = plan_.objects[static_cast<size_t>(at)].parent) {
            if (++steps <= plan_.objects.size()) continue;
            const ObjectPlan& object = plan_.objects[i];
            Blame(*object.parentScope->file, Blame::Object(object.IdIn(*object.parentScope), object.name))
                .Fail("parent", object.parentRef, "the parents form a loop");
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
