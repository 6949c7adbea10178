#include "engine/data/ValueConverter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/JsonShape.h"
#include "engine/data/ReferenceScope.h"

namespace engine {

namespace {

using json = SceneJson;

// "[2]", the place of a list element in messages.
std::string Index(size_t i) {
    std::string at = "[";
    at += std::to_string(i);
    at += ']';
    return at;
}

[[noreturn]] void Fault(const json& at, std::string what, std::string where = {}) {
    throw ValueFault{std::move(where), std::move(what), &at};
}

[[noreturn]] void Expected(const json& at, const std::string& expected) {
    Fault(at, "expected " + expected + ", not " + JsonShape::Describe(at));
}

// A list of exactly `min`..`max` numbers.
void Numbers(const json& value, size_t min, size_t max, const std::string& expected, float* out) {
    if (!value.is_array() || value.size() < min || value.size() > max) Expected(value, expected);
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) Fault(value[i], "expected " + expected + ", not " + JsonShape::Describe(value[i]), Index(i));
        if (out) out[i] = value[i].get<float>();
    }
}

template <class T>
T& As(void* out) {
    return *static_cast<T*>(out);
}

bool ArgumentFits(const json& value, ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::Int: return JsonShape::IsInt(value);
        case ArgumentKind::Float: return value.is_number();
        case ArgumentKind::Bool: return value.is_boolean();
        case ArgumentKind::String: return value.is_string();
        case ArgumentKind::None: return false;
    }
    return false;
}

Argument ArgumentOf(const json& value, ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::Int: return value.get<int>();
        case ArgumentKind::Float: return value.get<float>();
        case ArgumentKind::Bool: return value.get<bool>();
        case ArgumentKind::String: return value.get<std::string>();
        case ArgumentKind::None: break;
    }
    return {};
}

}  // namespace

bool ValueConverter::HoldsReferences(const FieldType& type) {
    switch (type.kind) {
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
        case FieldKind::Event: return true;
        case FieldKind::List: return HoldsReferences(*type.element);
        default: return false;
    }
}

void ValueConverter::Convert(const json& value, const FieldType& type, void* out) const {
    switch (type.kind) {
        case FieldKind::Bool:
            if (!value.is_boolean()) Expected(value, "true or false");
            if (out) As<bool>(out) = value.get<bool>();
            return;
        case FieldKind::Int:
            if (!JsonShape::IsInt(value)) Expected(value, "a whole number");
            if (out) As<int>(out) = value.get<int>();
            return;
        case FieldKind::Float:
            if (!value.is_number()) Expected(value, "a number");
            if (out) As<float>(out) = value.get<float>();
            return;
        case FieldKind::String:
            if (!value.is_string()) Expected(value, "text");
            if (out) As<std::string>(out) = value.get<std::string>();
            return;
        case FieldKind::Vector2: Numbers(value, 2, 2, "[x, y]", out ? &As<Vector2>(out).x : nullptr); return;
        case FieldKind::Vector3: Numbers(value, 3, 3, "[x, y, z]", out ? &As<Vector3>(out).x : nullptr); return;
        case FieldKind::Color: {
            float rgba[4] = {0, 0, 0, 1};
            Numbers(value, 3, 4, "[r, g, b] or [r, g, b, a]", rgba);
            if (out) As<Color>(out) = Color{rgba[0], rgba[1], rgba[2], rgba[3]};
            return;
        }
        case FieldKind::Quaternion: {
            Vector3 euler{0};
            Numbers(value, 3, 3, "Euler angles [x, y, z] in degrees", &euler.x);
            if (out) As<Quaternion>(out) = math::Euler(euler);
            return;
        }
        case FieldKind::AudioClip: {
            if (value.is_null()) {
                if (out) As<AudioClip>(out) = AudioClip{};
                return;
            }
            const json* name = value.is_object() ? JsonShape::Member(value, "name") : nullptr;
            const json* length = value.is_object() ? JsonShape::Member(value, "length") : nullptr;
            if (!value.is_object()) Expected(value, "a clip {\"name\": text, \"length\": seconds} or null");
            if (!name || !length) Fault(value, "a clip needs both \"name\" and \"length\" (seconds)");
            if (const std::string* key = JsonShape::UnknownKey(value, {"name", "length"})) Fault(value[*key], "unknown key", "." + *key);
            if (!name->is_string() || name->get_ref<const std::string&>().empty()) Fault(*name, "expected the clip's name", ".name");
            if (!length->is_number() || length->get<double>() < 0) Fault(*length, "expected the clip's length in seconds", ".length");
            if (out) As<AudioClip>(out) = AudioClip{name->get<std::string>(), length->get<float>()};
            return;
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: Reference(value, type, out); return;
        case FieldKind::List: List(value, type, out); return;
        case FieldKind::Event: Bindings(value, out); return;
    }
}

int ValueConverter::Target(const json& holder, const char* key) const {
    const json& id = holder[key];
    std::string why;
    int object = scope_.Find(id, why);
    // A reference's own id is the field itself; a binding's target is one part of the binding.
    if (object < 0) Fault(id, "missing reference: " + why, std::string_view(key) == "ref" ? "" : std::string(".") + key);
    return object;
}

int ValueConverter::ComponentIndex(int object, const TypeInfo& type, int nth) const {
    for (size_t i = 0; const TypeInfo* t = scope_.ComponentType(object, i); ++i)
        if (t->IsA(type) && nth-- == 0) return static_cast<int>(i);
    return -1;
}

void ValueConverter::Reference(const json& value, const FieldType& type, void* out) const {
    const bool component = type.kind == FieldKind::ComponentRef;
    if (value.is_null()) {
        if (out) type.setRef(out, nullptr);
        return;
    }
    const char* shape = component ? "a reference {\"ref\": id, \"component\": type} or null" : "a reference {\"ref\": id} or null";
    if (!value.is_object() || !value.contains("ref")) Expected(value, shape);
    if (const std::string* key = component ? JsonShape::UnknownKey(value, {"ref", "component", "index"})
                                           : JsonShape::UnknownKey(value, {"ref"}))
        Fault(value[*key], "unknown key", "." + *key);
    int object = Target(value, "ref");
    if (!component) {
        if (out) type.setRef(out, scope_.Live(object));
        return;
    }
    const TypeInfo* wanted = type.refType;
    if (const json* named = JsonShape::Member(value, "component")) {
        const TypeInfo* t = named->is_string() ? TypeRegistry::Find(named->get<std::string>()) : nullptr;
        if (!t) Fault(*named, "unknown component type " + JsonShape::Describe(*named), ".component");
        if (!t->IsA(*wanted)) Fault(*named, "wrongly typed reference: " + t->name + " is not a " + wanted->name, ".component");
        wanted = t;
    }
    int nth = 0;
    if (const json* index = JsonShape::Member(value, "index")) {
        if (!JsonShape::IsInt(*index) || index->get<int>() < 0) Fault(*index, "expected a position from 0", ".index");
        nth = index->get<int>();
    }
    int at = ComponentIndex(object, *wanted, nth);
    if (at < 0)
        Fault(value["ref"], "wrongly typed reference: object " + value["ref"].dump() + " has " +
                                (nth ? "no " + std::to_string(nth + 1) + " components of type " : "no ") + wanted->name);
    if (out) type.setRef(out, scope_.Live(object)->components()[static_cast<size_t>(at)].get());
}

void ValueConverter::List(const json& value, const FieldType& type, void* out) const {
    if (!value.is_array()) Expected(value, "a list");
    if (out) type.listResize(out, value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        try {
            Convert(value[i], *type.element, out ? type.listAt(out, i) : nullptr);
        } catch (ValueFault& fault) {
            fault.where = Index(i) + fault.where;
            throw;
        }
    }
}

void ValueConverter::Bindings(const json& value, void* out) const {
    if (!value.is_array()) Expected(value, "a list of bindings");
    std::vector<Binding> bindings;
    for (size_t i = 0; i < value.size(); ++i) {
        const json& b = value[i];
        const std::string at = Index(i);
        if (!b.is_object()) Fault(b, "expected a binding {\"target\", \"component\", \"method\"}, not " + JsonShape::Describe(b), at);
        if (const std::string* key = JsonShape::UnknownKey(b, {"target", "component", "method", "argument", "passValue"}))
            Fault(b[*key], "unknown key", at + "." + *key);
        for (const char* key : {"target", "component", "method"})
            if (!b.contains(key)) Fault(b, std::string("a binding needs \"") + key + "\"", at);
        int object;
        try {
            object = Target(b, "target");
        } catch (ValueFault& fault) {
            fault.where = at + fault.where;
            throw;
        }
        const json& componentName = b["component"];
        const TypeInfo* type = componentName.is_string() ? TypeRegistry::Find(componentName.get<std::string>()) : nullptr;
        if (!type) Fault(componentName, "unknown component type " + JsonShape::Describe(componentName), at + ".component");
        if (ComponentIndex(object, *type, 0) < 0)
            Fault(componentName, "the binding's target " + b["target"].dump() + " has no " + type->name, at + ".component");
        const json& methodName = b["method"];
        const MethodInfo* method = methodName.is_string() ? type->FindMethod(methodName.get<std::string>()) : nullptr;
        if (!method)
            Fault(methodName, type->name + " has no method " + (methodName.is_string() ? "\"" + methodName.get<std::string>() + "\"" : JsonShape::Describe(methodName)),
                  at + ".method");

        const json* argument = JsonShape::Member(b, "argument");
        const json* pass = JsonShape::Member(b, "passValue");
        if (pass && !pass->is_boolean()) Fault(*pass, "expected true or false", at + ".passValue");
        const bool passValue = pass && pass->get<bool>();
        const std::string call = type->name + "." + method->name;
        if (passValue && method->parameter == ArgumentKind::None)
            Fault(*pass, call + " takes no argument to pass the value to", at + ".passValue");
        if (passValue && argument) Fault(*argument, "a binding passes the value or a constant argument, not both", at + ".argument");
        if (!passValue && method->parameter == ArgumentKind::None && argument)
            Fault(*argument, call + " takes no argument", at + ".argument");
        if (!passValue && method->parameter != ArgumentKind::None) {
            const std::string kind = ArgumentKindName(method->parameter);
            if (!argument) Fault(b, call + " takes " + kind + ": give \"argument\" or \"passValue\"", at);
            if (!ArgumentFits(*argument, method->parameter))
                Fault(*argument, call + " takes " + kind + ", not " + JsonShape::Describe(*argument), at + ".argument");
        }
        if (out) {
            Argument constant = argument ? ArgumentOf(*argument, method->parameter) : Argument{};
            bindings.push_back({Ref<GameObject>(scope_.Live(object)), type->name, method->name, std::move(constant), passValue});
        }
    }
    if (out) static_cast<Event*>(out)->bindings = std::move(bindings);
}

}  // namespace engine
