#include "engine/data/ObjectReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Blame.h"
#include "engine/data/JsonShape.h"
#include "engine/data/ReferenceScope.h"
#include "engine/data/ValueConverter.h"

namespace engine {

namespace {

using json = SceneJson;

// Transform parts hold no references; this scope answers for them.
class NoReferences : public ReferenceScope {
public:
    int Find(const json&, std::string& why) const override {
        why = "no references here";
        return -1;
    }
    const TypeInfo* ComponentType(int, size_t) const override { return nullptr; }
    GameObject* Live(int) const override { return nullptr; }
};

template <class T>
void ReadValue(const json& value, T& out, const Blame& blame, const std::string& field) {
    static const NoReferences none;
    try {
        ValueConverter(none).Convert(value, detail::FieldTypeOf<T>(), &out);
    } catch (const ValueFault& fault) {
        blame.Fail(field, fault);
    }
}

void CheckKeys(const json& spec, std::initializer_list<std::string_view> allowed, const Blame& blame,
               const std::string& prefix = {}) {
    if (const std::string* key = JsonShape::UnknownKey(spec, allowed)) blame.Fail(prefix + *key, &spec[*key], "unknown key");
}

}  // namespace

std::string ObjectReader::ReadKey(const json& entry, const Blame& blame, const PlanScope& scope) const {
    const json* id = JsonShape::Member(entry, "id");
    if (!id) blame.Fail("id", &entry, "every object needs an \"id\"");
    if (!id->is_number_integer() || id->get<int64_t>() < 0)
        blame.Fail("id", id, "expected a whole number from 0, not " + JsonShape::Describe(*id));
    return scope.prefix + std::to_string(id->get<int64_t>());
}

void ObjectReader::Register(const std::string& key, int index, const Blame& blame, const json& idNode) {
    auto [it, added] = plan_.byKey.emplace(key, index);
    if (!added)
        blame.Fail("id", &idNode, "duplicate id " + idNode.dump() + ": object \"" +
                                      plan_.objects[static_cast<size_t>(it->second)].name + "\" has it too");
}

int ObjectReader::ReadObject(const json& entry, size_t position, const PlanScope& scope) {
    Blame blame(*scope.file, entry, position);
    if (!entry.is_object()) blame.Fail("", &entry, "expected an object, not " + JsonShape::Describe(entry));
    CheckKeys(entry, {"id", "name", "tag", "layer", "active", "parent", "transform", "components"}, blame);
    ObjectPlan object;
    object.key = ReadKey(entry, blame, scope);
    object.scope = &scope;
    object.node = &entry;
    ReadProperties(entry, object, blame, scope, true);

    if (const json* components = JsonShape::Member(entry, "components")) {
        if (!components->is_array()) blame.Fail("components", components, "expected a list of components");
        object.components.reserve(components->size());
        for (size_t i = 0; i < components->size(); ++i) {
            const json& c = (*components)[i];
            const std::string at = "components[" + std::to_string(i) + "]";
            if (!c.is_object()) blame.Fail(at, &c, "expected {\"type\": ..., \"fields\": {...}}");
            CheckKeys(c, {"type", "fields"}, blame, at + ".");
            const json* type = JsonShape::Member(c, "type");
            if (!type) blame.Fail(at, &c, "a component needs a \"type\"");
            ComponentPlan& plan = object.components.emplace_back();
            plan.type = &ReadType(*type, blame, at + ".type");
            if (const json* fields = JsonShape::Member(c, "fields")) ReadFields(*fields, plan, blame, scope);
        }
    }
    const int index = static_cast<int>(plan_.objects.size());
    Register(object.key, index, blame, entry["id"]);
    plan_.objects.push_back(std::move(object));
    return index;
}

const TypeInfo& ObjectReader::ReadType(const json& name, const Blame& blame, const std::string& field) const {
    if (!name.is_string()) blame.Fail(field, &name, "expected a component type name, not " + JsonShape::Describe(name));
    const TypeInfo* type = TypeRegistry::Find(name.get<std::string>());
    if (!type) blame.Fail(field, &name, "unknown component type \"" + name.get<std::string>() + "\"");
    if (type == &TypeOf<Transform>()) blame.Fail(field, &name, "every object has its Transform; set it with \"transform\"");
    if (!type->addTo) blame.Fail(field, &name, type->name + " cannot be added to an object: it is abstract");
    return *type;
}

void ObjectReader::ReadProperties(const json& spec, ObjectPlan& object, const Blame& blame, const PlanScope& scope,
                                  bool withParent) const {
    if (const json* name = JsonShape::Member(spec, "name")) ReadValue(*name, object.name, blame, "name");
    if (const json* tag = JsonShape::Member(spec, "tag")) {
        ReadValue(*tag, object.tag, blame, "tag");
        if (object.tag.empty()) blame.Fail("tag", tag, "a tag is not empty (\"Untagged\" is the default)");
    }
    if (const json* layer = JsonShape::Member(spec, "layer")) {
        ReadValue(*layer, object.layer, blame, "layer");
        if (object.layer < 0 || object.layer > 31) blame.Fail("layer", layer, "a layer is from 0 to 31");
    }
    if (const json* active = JsonShape::Member(spec, "active")) ReadValue(*active, object.active, blame, "active");
    if (const json* transform = JsonShape::Member(spec, "transform")) {
        if (!transform->is_object()) blame.Fail("transform", transform, "expected {\"position\", \"rotation\", \"scale\"}");
        CheckKeys(*transform, {"position", "rotation", "scale"}, blame, "transform.");
        if (const json* p = JsonShape::Member(*transform, "position")) ReadValue(*p, object.position, blame, "transform.position");
        if (const json* r = JsonShape::Member(*transform, "rotation")) ReadValue(*r, object.rotation, blame, "transform.rotation");
        if (const json* s = JsonShape::Member(*transform, "scale")) ReadValue(*s, object.scale, blame, "transform.scale");
    }
    if (const json* parent = withParent ? JsonShape::Member(spec, "parent") : nullptr) {
        object.parentRef = parent->is_null() ? nullptr : parent;
        object.parentScope = &scope;
    }
}

void ObjectReader::ReadFields(const json& fields, ComponentPlan& component, const Blame& blame,
                              const PlanScope& scope) const {
    const TypeInfo& type = *component.type;
    if (!fields.is_object()) blame.Fail(type.name + ".fields", &fields, "expected {\"field\": value, ...}");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* field = nullptr;
        if (it.key() == "enabled") {
            if (!type.IsA(TypeOf<Behaviour>()))
                blame.Fail(type.name + ".enabled", &*it, type.name + " is not a Behaviour and has no enabled switch");
        } else if (!(field = type.FindField(it.key()))) {
            blame.Fail(type.name + "." + it.key(), &*it, "unknown field");
        }
        FieldPlan plan{field, &*it, &scope, false};
        auto same = std::find_if(component.fields.begin(), component.fields.end(), [&](const FieldPlan& f) {
            return f.field == field;
        });
        if (same != component.fields.end()) *same = plan;
        else component.fields.push_back(plan);
    }
}

}  // namespace engine
