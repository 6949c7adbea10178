/*
 * Holds the name table behind reflection and answers questions about a type by walking its base
 * chain. Registration fills the table through Add; Find then serves lookups by name. Call joins
 * the parts: it finds the method on the target's type, converts the argument to the declared kind
 * and invokes the stored function.
 */
#include "engine/core/TypeRegistry.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace {
// Looked up by any string without making one: every component a scene file names comes here.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>>& Types() {
    // A function-local static, since registrations run during static initialization, where the
    // order between source files is not fixed.
    static std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> types;
    return types;
}

// Converts `arg` to what the method takes; ints widen to floats, nothing else converts.
bool Convert(const Argument& arg, ArgumentKind want, Argument& out) {
    ArgumentKind have = KindOf(arg);
    if (have == want) {
        out = arg;
        return true;
    }
    if (want == ArgumentKind::Float && have == ArgumentKind::Int) {
        out = static_cast<float>(std::get<int>(arg));
        return true;
    }
    if (want == ArgumentKind::Int && have == ArgumentKind::Float) {
        float f = std::get<float>(arg);
        // A float passes as an int only when whole: 3.0 becomes 3, while 3.5 is refused.
        if (std::floor(f) != f) return false;
        out = static_cast<int>(f);
        return true;
    }
    return false;
}
}  // namespace

const char* ArgumentKindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None: return "none";
        case ArgumentKind::Int: return "int";
        case ArgumentKind::Float: return "float";
        case ArgumentKind::Bool: return "bool";
        case ArgumentKind::String: return "string";
    }
    return "?";
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Compares addresses, which works because TypeOf keeps a single TypeInfo per type; a type is
    // also itself.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // The most derived type is searched first, so its field hides a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    // Inserting at the front turns the derived-to-base walk into base-first order. A hidden base
    // field is still listed.
    for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<const FieldInfo*> all;
    for (const TypeInfo* t : chain)
        for (const auto& f : t->fields) all.push_back(&f);
    return all;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

// Stores the address, so `info` must outlive the table; a second type under the same name replaces
// the first.
void TypeRegistry::Add(TypeInfo& info) { Types()[info.name] = &info; }

bool TypeRegistry::Call(Component& target, const std::string& method, const Argument& arg, std::string* error) {
    const MethodInfo* m = target.Type().FindMethod(method);
    if (!m) {
        if (error) *error = "no method '" + method + "' on " + target.Type().name;
        return false;
    }
    Argument converted;
    if (m->parameter == ArgumentKind::None) {
        // A method without a parameter accepts any argument and drops it.
        converted = std::monostate{};
    } else if (!Convert(arg, m->parameter, converted)) {
        if (error)
            *error = target.Type().name + "." + method + " takes " + ArgumentKindName(m->parameter) + ", not " +
                     ArgumentKindName(KindOf(arg));
        return false;
    }
    // The kind now matches the parameter, which the stored function needs: its std::get throws on
    // another kind.
    m->call(target, converted);
    return true;
}

}  // namespace engine
