/*
 * Checks a JSON value against a field's type and, when given an address, writes the converted
 * result there. With a null `out` the same code only checks, so checking and building follow the
 * same rules. Convert switches on the kind and recurses through List; references and event
 * bindings ask the scope which object an id names and which components it has. A failure is thrown
 * as a ValueFault, whose `where` grows from the inside out as it passes through enclosing lists.
 */
#include "engine/data/ValueConverter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/JsonShape.h"
#include "engine/data/ReferenceScope.h"
#include "engine/synth/RecipeBook.h"

namespace engine {

namespace {

using json = JsonValue;

// "[2]", the place of a list element in messages.
std::string Index(size_t i) {
    std::string at = "[";
    at += std::to_string(i);
    at += ']';
    return at;
}

// ".method", the place of an object's member in messages.
std::string Dot(std::string_view key) {
    std::string at = ".";
    at += key;
    return at;
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

[[noreturn]] void Fault(const json& at, std::string what, std::string where = {}) {
    // The fault keeps the node's address, so `at` must belong to the document and not be a
    // temporary.
    throw ValueFault{std::move(where), std::move(what), &at};
}

// "expected [x, y, z], not text "a"": what a value should have been, and what it was.
std::string ExpectedNot(std::string_view expected, const json& at) {
    std::string what = "expected ";
    what += expected;
    what += ", not ";
    what += JsonShape::Describe(at);
    return what;
}

[[noreturn]] void Expected(const json& at, std::string_view expected) { Fault(at, ExpectedNot(expected, at)); }

// A number a float holds: one past its range would turn into infinity.
bool FitsFloat(const json& value) {
    return value.IsNumber() && std::fabs(value.Double()) <= static_cast<double>(std::numeric_limits<float>::max());
}

constexpr std::string_view kFloatRange = "a number within the range of a float (3.4e38 either way)";

// A number, refused past a float's range with the same message wherever a float is read.
void Float(const json& value, std::string_view expected, std::string where = {}) {
    // Tested before the range, so that text gets the caller's own wording and only a real number,
    // such as 1e39, gets the range message.
    if (!value.IsNumber()) Fault(value, ExpectedNot(expected, value), std::move(where));
    if (!FitsFloat(value)) Fault(value, ExpectedNot(kFloatRange, value), std::move(where));
}

// A list of exactly `min`..`max` numbers.
void Numbers(const json& value, size_t min, size_t max, std::string_view expected, float* out) {
    if (!value.IsList() || value.size() < min || value.size() > max) Expected(value, expected);
    for (size_t i = 0; i < value.size(); ++i) {
        Float(value[i], expected, Index(i));
        // Elements are written as they pass, so a fault at the third leaves the first two in
        // `out`. The targets must be floats that lie one after another, as callers pass the
        // address of x.
        if (out) out[i] = value[i].Float();
    }
}

template <class T>
T& As(void* out) {
    // Nothing checks the cast: `out` must be the address of a T, which holds as long as the
    // field's kind matches its member.
    return *static_cast<T*>(out);
}

bool ArgumentFits(const json& value, ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::Int: return JsonShape::IsInt(value);
        // These tests must match the conversions in ArgumentOf, which does not check again.
        case ArgumentKind::Float: return FitsFloat(value);
        case ArgumentKind::Bool: return value.IsBool();
        case ArgumentKind::String: return value.IsText();
        case ArgumentKind::None: return false;
    }
    return false;
}

Argument ArgumentOf(const json& value, ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::Int: return value.Int();
        case ArgumentKind::Float: return value.Float();
        case ArgumentKind::Bool: return value.Bool();
        case ArgumentKind::String: return std::string(value.Text());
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
        // A list is judged by its elements, at any nesting, so a list of object references also
        // waits until the objects exist.
        case FieldKind::List: return HoldsReferences(*type.element);
        default: return false;
    }
}

void ValueConverter::Convert(const json& value, const FieldType& type, void* out) const {
    // Each case finishes its test before it looks at `out`, so a null address skips no check.
    switch (type.kind) {
        case FieldKind::Bool:
            if (!value.IsBool()) Expected(value, "true or false");
            if (out) As<bool>(out) = value.Bool();
            return;
        case FieldKind::Int:
            if (!JsonShape::IsInt(value)) Expected(value, "a whole number");
            if (out) As<int>(out) = value.Int();
            return;
        case FieldKind::Float:
            Float(value, "a number");
            if (out) As<float>(out) = value.Float();
            return;
        case FieldKind::String:
            if (!value.IsText()) Expected(value, "text");
            // Without `choices` any text is accepted. An empty choice is shown as a pair of
            // quotes, so the choices "" and "left" are listed as: "", left.
            if (type.choices && std::find(type.choices->begin(), type.choices->end(), value.Text()) == type.choices->end()) {
                std::string list;
                for (const std::string& c : *type.choices) list += (list.empty() ? "" : ", ") + (c.empty() ? "\"\"" : c);
                Expected(value, "one of " + list);
            }
            if (out) As<std::string>(out) = value.Text();
            return;
        case FieldKind::Vector2: Numbers(value, 2, 2, "[x, y]", out ? &As<Vector2>(out).x : nullptr); return;
        case FieldKind::Vector3: Numbers(value, 3, 3, "[x, y, z]", out ? &As<Vector3>(out).x : nullptr); return;
        case FieldKind::Color: {
            // Three numbers leave the last element at 1, so [1, 0, 0] becomes an opaque red.
            float rgba[4] = {0, 0, 0, 1};
            Numbers(value, 3, 4, "[r, g, b] or [r, g, b, a]", rgba);
            if (out) As<Color>(out) = Color{rgba[0], rgba[1], rgba[2], rgba[3]};
            return;
        }
        case FieldKind::Quaternion: {
            // The angles always go to a local, even when only checking, since the field stores a
            // quaternion and not the three numbers read.
            Vector3 euler{0};
            Numbers(value, 3, 3, "Euler angles [x, y, z] in degrees", &euler.x);
            if (out) As<Quaternion>(out) = math::Euler(euler);
            return;
        }
        case FieldKind::AudioClip: {
            // Null is a valid value here and resets the field to a default clip.
            if (value.IsNull()) {
                if (out) As<AudioClip>(out) = AudioClip{};
                return;
            }
            const json* name = value.Find("name");
            const json* length = value.Find("length");
            // The shape is judged before the missing keys, so a number or text is told the whole
            // form expected.
            if (!value.IsObject()) Expected(value, "a clip {\"name\": text, \"length\": seconds} or null");
            if (!name || !length) Fault(value, "a clip needs both \"name\" and \"length\" (seconds)");
            if (const JsonMember* key = JsonShape::UnknownKey(value, {"name", "length"}))
                Fault(key->value, "unknown key", Dot(key->key));
            if (!name->IsText() || name->Text().empty()) Fault(*name, "expected the clip's name", ".name");
            // Zero is accepted, a negative length is not. The length is required and checked even
            // when a recipe's length replaces it below.
            if (!FitsFloat(*length) || length->Double() < 0) Fault(*length, "expected the clip's length in seconds", ".length");
            // A clip made from a recipe is as long as the audio the recipe makes.
            const synth::ClipRecipe* recipe = synth::RecipeBook::Installed().Find(std::string(name->Text()));
            if (out) As<AudioClip>(out) = AudioClip{std::string(name->Text()), recipe ? recipe->length() : length->Float()};
            return;
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: Reference(value, type, out); return;
        case FieldKind::List: List(value, type, out); return;
        case FieldKind::Event: Bindings(value, out); return;
    }
}

int ValueConverter::Target(const json& holder, const char* key) const {
    // The key must be present, because the result of Find is dereferenced; callers test for it
    // first.
    const json& id = *holder.Find(key);
    std::string why;
    int object = scope_.Find(id, why);
    // A reference's own id is the field itself; a binding's target is one part of the binding.
    if (object < 0) Fault(id, "missing reference: " + why, std::string_view(key) == "ref" ? "" : std::string(".") + key);
    return object;
}

int ValueConverter::ComponentIndex(int object, const TypeInfo& type, int nth) const {
    // `nth` goes down only on a match, and derived types match too. For Transform, Text, Image,
    // Text, asking for Text with nth 1 passes over position 1 and returns 3. The result counts the
    // Transform as 0, as the live component list does.
    for (size_t i = 0; const TypeInfo* t = scope_.ComponentType(object, i); ++i)
        if (t->IsA(type) && nth-- == 0) return static_cast<int>(i);
    return -1;
}

void ValueConverter::Reference(const json& value, const FieldType& type, void* out) const {
    const bool component = type.kind == FieldKind::ComponentRef;
    // Null clears the reference and needs no lookup.
    if (value.IsNull()) {
        if (out) type.setRef(out, nullptr);
        return;
    }
    const char* shape = component ? "a reference {\"ref\": id, \"component\": type} or null" : "a reference {\"ref\": id} or null";
    const json* ref = value.Find("ref");
    if (!ref) Expected(value, shape);
    // "component" and "index" are refused on a plain object reference, where they would have no
    // effect.
    if (const JsonMember* key = component ? JsonShape::UnknownKey(value, {"ref", "component", "index"})
                                          : JsonShape::UnknownKey(value, {"ref"}))
        Fault(key->value, "unknown key", Dot(key->key));
    int object = Target(value, "ref");
    if (!component) {
        if (out) type.setRef(out, scope_.Live(object));
        return;
    }
    // Starts as the type the field accepts; a "component" entry can only narrow it.
    const TypeInfo* wanted = type.refType;
    if (const json* named = value.Find("component")) {
        const TypeInfo* t = named->IsText() ? TypeRegistry::Find(named->Text()) : nullptr;
        if (!t) Fault(*named, "unknown component type " + JsonShape::Describe(*named), ".component");
        // The field will hold the found component as its own type, so a type that is not derived
        // from it must be refused here.
        if (!t->IsA(*wanted)) Fault(*named, "wrongly typed reference: " + t->name + " is not a " + wanted->name, ".component");
        wanted = t;
    }
    // Without "index" the first match is taken.
    int nth = 0;
    if (const json* index = value.Find("index")) {
        if (!JsonShape::IsInt(*index) || index->Int() < 0) Fault(*index, "expected a position from 0", ".index");
        nth = index->Int();
    }
    int at = ComponentIndex(object, *wanted, nth);
    // Counts from one in the message: index 1 on an object with a single Text reports "no 2
    // components of type Text".
    if (at < 0)
        Fault(*ref, "wrongly typed reference: object " + JsonShape::Dump(*ref) + " has " +
                                (nth ? "no " + std::to_string(nth + 1) + " components of type " : "no ") + wanted->name);
    // `at` was found through the scope's types but is used on the live object, so both must list
    // components in the same order.
    if (out) type.setRef(out, scope_.Live(object)->components()[static_cast<size_t>(at)].get());
}

void ValueConverter::List(const json& value, const FieldType& type, void* out) const {
    if (!value.IsList()) Expected(value, "a list");
    // Sized once before any element is converted, so each address from listAt belongs to an
    // existing element. An empty list empties the field.
    if (out) type.listResize(out, value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        try {
            Convert(value[i], *type.element, out ? type.listAt(out, i) : nullptr);
        } catch (ValueFault& fault) {
            // Puts this list's position in front of the inner one: a bad third number in the
            // second vector reads "[1][2]". The fault is caught by reference, so the rethrow
            // carries the change.
            fault.where = Index(i) + fault.where;
            throw;
        }
    }
}

void ValueConverter::Bindings(const json& value, void* out) const {
    if (!value.IsList()) Expected(value, "a list of bindings");
    // Gathered apart from the event, so a fault in a later binding leaves the event's present
    // bindings as they were.
    std::vector<Binding> bindings;
    for (size_t i = 0; i < value.size(); ++i) {
        const json& b = value[i];
        const std::string at = Index(i);
        if (!b.IsObject()) Fault(b, "expected a binding {\"target\", \"component\", \"method\"}, not " + JsonShape::Describe(b), at);
        if (const JsonMember* key = JsonShape::UnknownKey(b, {"target", "component", "method", "argument", "passValue"}))
            Fault(key->value, "unknown key", at + Dot(key->key));
        // Makes sure all three keys exist, since the code below dereferences what Find returns for
        // them.
        for (const char* key : {"target", "component", "method"})
            if (!b.Find(key)) Fault(b, std::string("a binding needs \"") + key + "\"", at);
        int object;
        try {
            object = Target(b, "target");
        } catch (ValueFault& fault) {
            fault.where = at + fault.where;
            throw;
        }
        const json& componentName = *b.Find("component");
        const TypeInfo* type = componentName.IsText() ? TypeRegistry::Find(componentName.Text()) : nullptr;
        if (!type) Fault(componentName, "unknown component type " + JsonShape::Describe(componentName), at + ".component");
        // One component of the type, or of a type derived from it, is enough; a binding has no
        // index to choose among several.
        if (ComponentIndex(object, *type, 0) < 0)
            Fault(componentName, "the binding's target " + JsonShape::Dump(*b.Find("target")) + " has no " + type->name, at + ".component");
        const json& methodName = *b.Find("method");
        // Searched on the type the binding names, not on the type of the component found, so a
        // method known only to a derived type needs that type's name.
        const MethodInfo* method = methodName.IsText() ? type->FindMethod(methodName.Text()) : nullptr;
        if (!method)
            Fault(methodName, type->name + " has no method " + (methodName.IsText() ? Quote(methodName.Text()) : JsonShape::Describe(methodName)),
                  at + ".method");

        const json* argument = b.Find("argument");
        const json* pass = b.Find("passValue");
        if (pass && !pass->IsBool()) Fault(*pass, "expected true or false", at + ".passValue");
        // An explicit false counts the same as leaving the key out.
        const bool passValue = pass && pass->Bool();
        const std::string call = type->name + "." + method->name;
        // From here on, a method without a parameter refuses both ways of giving it one, and a
        // method with a parameter needs exactly one of them. For a method taking Int, {"argument":
        // 3} passes, while an argument together with a true "passValue" is refused.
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
            // An argument that gets this far has passed ArgumentFits, because the cases where it
            // was not compared have already thrown.
            Argument constant = argument ? ArgumentOf(*argument, method->parameter) : Argument{};
            // Component and method are stored by name; only the target object is held as a
            // reference.
            bindings.push_back({Ref<GameObject>(scope_.Live(object)), type->name, method->name, std::move(constant), passValue});
        }
    }
    // Replaces the whole list rather than adding to it, so [] removes each binding the event had.
    if (out) static_cast<Event*>(out)->bindings = std::move(bindings);
}

}  // namespace engine
