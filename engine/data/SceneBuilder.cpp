/*
 * Builds live objects from a plan in two passes. Create makes each object with its components and
 * plain fields, and Link then sets parents and reference fields, which may point at objects later
 * in the plan. Each parent or target must therefore have been created before Link reaches the
 * object that names it.
 */
#include "engine/data/SceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/data/PlanReferences.h"
#include "engine/data/ValueConverter.h"

namespace engine {

void SceneBuilder::Create(size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const ObjectPlan& plan = plan_.objects[i];
        GameObject* object = GameObject::Create(plan.name);
        object->tag = plan.tag;
        object->layer = plan.layer;
        object->transform->localPosition = plan.position;
        object->transform->localRotation = plan.rotation;
        object->transform->localScale = plan.scale;
        if (!plan.active) object->SetActive(false);
        // built_ is addressed by plan index, so Create's ranges must start at 0 and follow on
        // without gaps or repeats.
        built_.push_back(object);
        for (const ComponentPlan& c : plan.components) {
            Component* component = object->AddComponent(*c.type);
            for (const FieldPlan& field : c.fields)
                if (!field.linked) Write(field, *component);
        }
    }
}

void SceneBuilder::Link(size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const ObjectPlan& plan = plan_.objects[i];
        GameObject* object = built_[i];
        if (plan.parent >= 0) object->transform->SetParent(built_[static_cast<size_t>(plan.parent)]->transform, false);
        // Components sit after the Transform, in plan order: nothing runs on a staged object to change that.
        for (size_t c = 0; c < plan.components.size(); ++c)
            for (const FieldPlan& field : plan.components[c].fields)
                if (field.linked) Write(field, *object->components()[c + 1]);
    }
}

void SceneBuilder::Write(const FieldPlan& field, Component& component) const {
    // No field means the `enabled` switch, which is set directly and skips OnFieldsWritten.
    if (!field.field) {
        static_cast<Behaviour&>(component).enabled = field.value->Bool();
        return;
    }
    ValueConverter(PlanReferences(plan_, *field.scope, built_)).Convert(*field.value, *field.field->type, field.field->Address(component));
    // Runs after each converted field, so a component with three such fields is told three times.
    component.OnFieldsWritten();
}

}  // namespace engine
