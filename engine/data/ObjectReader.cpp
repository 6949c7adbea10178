/*
 * Turns JSON object entries into object plans, reporting bad keys, types and ranges through Blame.
 * ReadObject drives the work: it builds the key, reads properties and components, then registers
 * the key and appends the plan. ReadProperties and ReadFields write only what the JSON declares,
 * so they can also be laid over a plan that already has values. Plans point at the JSON nodes and
 * scopes instead of copying them, so both must outlive the plan's use. Code after a Fail call
 * relies on the condition it tested, so Fail must not return.
 */
#include "engine/data/ObjectReader.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Blame.h"
#include "engine/data/JsonShape.h"
#include "engine/data/ReferenceScope.h"
#include "engine/data/ValueConverter.h"

namespace engine {

namespace {

using json = JsonValue;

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

// The type of `out` chooses the conversion, and the converter writes straight into it. A
// ValueFault does not know which field it was converting, so the name is added here.
template <class T>
void ReadValue(const json& value, T& out, const Blame& blame, std::string_view field) {
    static const NoReferences none;
    try {
        ValueConverter(none).Convert(value, detail::FieldTypeOf<T>(), &out);
    } catch (const ValueFault& fault) {
        blame.Fail(field, fault);
    }
}

// The prefix only completes the name in the message: "transform." and a stray "pos" are reported
// as "transform.pos".
void CheckKeys(const json& declared, std::initializer_list<std::string_view> allowed, const Blame& blame,
               std::string_view prefix = {}) {
    if (const JsonMember* key = JsonShape::UnknownKey(declared, allowed))
        blame.Fail(std::string(prefix) + std::string(key->key), &key->value, "unknown key");
}

}  // namespace

std::string ObjectReader::ReadKey(const json& entry, const Blame& blame, const PlanScope& scope) const {
    const json* id = entry.Find("id");
    if (!id) blame.Fail("id", &entry, "every object needs an \"id\"");
    // An id above the int64 range wraps to a negative in Whole(), so it is refused here as well.
    if (!id->IsWhole() || id->Whole() < 0)
        blame.Fail("id", id, "expected a whole number from 0, not " + JsonShape::Describe(*id));
    // A prefix "a" and id 7 give "a7", so the same id can be used again under a scope with another
    // prefix.
    return scope.prefix + std::to_string(id->Whole());
}

// Add's result is taken as the index of the object that already holds the key, or a negative
// number if the key was free. That object's name goes into the message, so it must already be in
// plan_.objects.
void ObjectReader::Register(const std::string& key, int index, const Blame& blame, const json& idNode) {
    if (const int other = plan_.keys.Add(key, index); other >= 0)
        blame.Fail("id", &idNode, "duplicate id " + JsonShape::Dump(idNode) + ": object \"" +
                                      plan_.objects[static_cast<size_t>(other)].name + "\" has it too");
}

int ObjectReader::ReadObject(const json& entry, size_t position, const PlanScope& scope) {
    Blame blame(*scope.file, entry, position);
    // Must come before the key check, which finds nothing to refuse in a value that has no
    // members.
    if (!entry.IsObject()) blame.Fail("", &entry, "expected an object, not " + JsonShape::Describe(entry));
    CheckKeys(entry, {"id", "name", "tag", "layer", "active", "parent", "transform", "components"}, blame);
    // Filled in locally and appended only at the end, so an entry refused halfway adds no object
    // to the plan.
    ObjectPlan object;
    object.key = ReadKey(entry, blame, scope);
    object.scope = &scope;
    object.node = &entry;
    ReadProperties(entry, object, blame, scope, true);

    if (const json* components = entry.Find("components")) {
        if (!components->IsList()) blame.Fail("components", components, "expected a list of components");
        object.components.reserve(components->size());
        for (size_t i = 0; i < components->size(); ++i)
            ReadComponent((*components)[i], i, object.components.emplace_back(), blame, scope);
    }
    // The slot that push_back fills below; no object may be added to the plan in between. Find
    // cannot give null on the next line, because ReadKey has already required the id.
    const int index = static_cast<int>(plan_.objects.size());
    Register(object.key, index, blame, *entry.Find("id"));
    plan_.objects.push_back(std::move(object));
    return index;
}

// Checks run from the outside in, each relying on the one before: an object, known keys, a text
// type, a registered type, one that can be added. Without "fields" the plan keeps just its type.
void ObjectReader::ReadComponent(const json& c, size_t position, ComponentPlan& plan, const Blame& blame,
                                 const PlanScope& scope) const {
    // "components[1]" and what follows it, made only for a message.
    auto at = [position](std::string_view rest = {}) {
        std::string label = "components[" + std::to_string(position) + "]";
        label += rest;
        return label;
    };
    if (!c.IsObject()) blame.Fail(at(), &c, "expected {\"type\": ..., \"fields\": {...}}");
    if (const JsonMember* key = JsonShape::UnknownKey(c, {"type", "fields"}))
        blame.Fail(at("." + std::string(key->key)), &key->value, "unknown key");
    const json* name = c.Find("type");
    if (!name) blame.Fail(at(), &c, "a component needs a \"type\"");
    if (!name->IsText()) blame.Fail(at(".type"), name, "expected a component type name, not " + JsonShape::Describe(*name));
    const TypeInfo* type = TypeRegistry::Find(name->Text());
    if (!type) blame.Fail(at(".type"), name, "unknown component type \"" + std::string(name->Text()) + "\"");
    // Found by address, and refused before the addTo test so that the message can point to the
    // "transform" key.
    if (type == &TypeOf<Transform>()) blame.Fail(at(".type"), name, "every object has its Transform; set it with \"transform\"");
    if (!type->addTo) blame.Fail(at(".type"), name, type->name + " cannot be added to an object: it is abstract");
    plan.type = type;
    if (const json* fields = c.Find("fields")) ReadFields(*fields, plan, blame, scope);
}

// A key that is absent leaves the object's value as it was, which lets an override change just the
// layer, say. Only the keys inside "transform" are checked for strays here; those of `declared`
// are up to the caller.
void ObjectReader::ReadProperties(const json& declared, ObjectPlan& object, const Blame& blame, const PlanScope& scope,
                                  bool withParent) const {
    if (const json* name = declared.Find("name")) ReadValue(*name, object.name, blame, "name");
    if (const json* tag = declared.Find("tag")) {
        ReadValue(*tag, object.tag, blame, "tag");
        // Tested after conversion, so a value of the wrong type gets the converter's message
        // instead.
        if (object.tag.empty()) blame.Fail("tag", tag, "a tag is not empty (\"Untagged\" is the default)");
    }
    if (const json* layer = declared.Find("layer")) {
        ReadValue(*layer, object.layer, blame, "layer");
        if (object.layer < 0 || object.layer > 31) blame.Fail("layer", layer, "a layer is from 0 to 31");
    }
    if (const json* active = declared.Find("active")) ReadValue(*active, object.active, blame, "active");
    if (const json* transform = declared.Find("transform")) {
        if (!transform->IsObject()) blame.Fail("transform", transform, "expected {\"position\", \"rotation\", \"scale\"}");
        CheckKeys(*transform, {"position", "rotation", "scale"}, blame, "transform.");
        if (const json* p = transform->Find("position")) ReadValue(*p, object.position, blame, "transform.position");
        if (const json* r = transform->Find("rotation")) ReadValue(*r, object.rotation, blame, "transform.rotation");
        if (const json* s = transform->Find("scale")) ReadValue(*s, object.scale, blame, "transform.scale");
    }
    // The reference is stored unresolved, with the scope it was written in. An explicit null
    // clears a parent set earlier, while a missing "parent" leaves it alone.
    if (const json* parent = withParent ? declared.Find("parent") : nullptr) {
        object.parentRef = parent->IsNull() ? nullptr : parent;
        object.parentScope = &scope;
    }
}

// component.type must be set before the call, as ReadComponent does. Values are not converted
// here, only paired with their field.
void ObjectReader::ReadFields(const json& fields, ComponentPlan& component, const Blame& blame,
                              const PlanScope& scope) const {
    const TypeInfo& type = *component.type;
    if (!fields.IsObject()) blame.Fail(type.name + ".fields", &fields, "expected {\"field\": value, ...}");
    // Room for the worst case, where no field is replaced: 3 held and 2 given reserve 5.
    component.fields.reserve(component.fields.size() + fields.size());
    for (const JsonMember& member : fields.Members()) {
        // Stays null for "enabled", which is a switch of Behaviour and not looked up with
        // FindField; a null field in a plan therefore means that switch.
        const FieldInfo* field = nullptr;
        if (member.key == "enabled") {
            if (!type.IsA(TypeOf<Behaviour>()))
                blame.Fail(type.name + ".enabled", &member.value, type.name + " is not a Behaviour and has no enabled switch");
        } else if (!(field = type.FindField(member.key))) {
            blame.Fail(type.name + "." + std::string(member.key), &member.value, "unknown field");
        }
        // Keeps this call's scope with the value, so a replaced field takes on the scope of the
        // later value too.
        FieldPlan plan{field, &member.value, &scope, false};
        // Compares field pointers, so an earlier "enabled" matches through its null. If speed is
        // held as 1 and an override gives 2, the plan keeps its one slot for speed, now with 2.
        auto same = std::find_if(component.fields.begin(), component.fields.end(), [&](const FieldPlan& f) {
            return f.field == field;
        });
        if (same != component.fields.end()) *same = plan;
        else component.fields.push_back(plan);
    }
}

}  // namespace engine
