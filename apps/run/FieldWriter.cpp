/*
 * Sets one field of a live component or object from script text. Set and SetObject pick the target
 * and its type, then Write parses the text, resolves references through LiveReferences and
 * converts the value into the target's memory. A refused value returns false with the reason in
 * why, and the component is told of a change only after a successful write.
 */
#include "FieldWriter.h"

#include "LiveReferences.h"
#include "engine/core/GameObject.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/ValueConverter.h"

namespace runner {

using namespace engine;

namespace {

// Writes `text` into a value of `type` at `out`.
bool Write(const FieldType& type, void* out, const std::string& text, std::string& why) {
    JsonDocument document;
    bool parsed = true;
    try {
        document.Parse(text);
    } catch (const JsonSyntaxError&) {
        parsed = false;
    }
    // A text field takes the words as they are, unless they are written as JSON text.
    const bool asWords = type.kind == FieldKind::String && !(parsed && document.root().IsText());
    // A text field given 42 stores the characters 42 although they parse as a number; given "42"
    // with its quotes it stores the text inside them. For other field types, text that does not
    // parse is a fault.
    if (!parsed && !asWords) {
        why = "\"" + text + "\" is not a value (write it as a scene file does)";
        return false;
    }
    const JsonValue words = JsonValue::MakeText(text);
    const JsonValue& value = asWords ? words : document.root();
    try {
        // The null target makes the first pass a check; the second pass writes. Both share one
        // reference table, and its object numbers are good for this call alone.
        LiveReferences references;
        // Check the whole value first: a fault halfway through a list must not leave half a list.
        ValueConverter(references).Convert(value, type, nullptr);
        ValueConverter(references).Convert(value, type, out);
    } catch (const ValueFault& fault) {
        why = fault.where.empty() ? fault.what : fault.where + ": " + fault.what;
        return false;
    }
    return true;
}

}  // namespace

bool FieldWriter::Set(Component& component, const std::string& field, const std::string& text, std::string& why) {
    // The switch is a member of Behaviour, so it is handled before the registered fields are
    // searched, and a component of another kind is refused.
    if (field == "enabled") {
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        if (!behaviour) {
            why = component.Type().name + " has no enabled switch";
            return false;
        }
        // Converting into a local leaves the switch as it was if the text is refused.
        bool on = false;
        if (!Write(detail::FieldTypeOf<bool>(), &on, text, why)) return false;
        behaviour->enabled = on;
        return true;
    }
    const FieldInfo* info = component.Type().FindField(field);
    if (!info) {
        why = component.Type().name + " has no field \"" + field + "\"";
        return false;
    }
    // The value is written straight into the component's memory, so OnFieldsWritten must follow
    // for the component to learn of it.
    if (!Write(*info->type, info->Address(component), text, why)) return false;
    component.OnFieldsWritten();
    return true;
}

bool FieldWriter::SetObject(GameObject& object, const std::string& field, const std::string& text, std::string& why) {
    if (field == "activeSelf") {
        bool on = false;
        if (!Write(detail::FieldTypeOf<bool>(), &on, text, why)) return false;
        // Activation goes through SetActive rather than a stored flag, so the object handles the
        // change itself.
        object.SetActive(on);
        return true;
    }
    if (field == "name") return Write(detail::FieldTypeOf<std::string>(), &object.name, text, why);
    if (field == "tag") return Write(detail::FieldTypeOf<std::string>(), &object.tag, text, why);
    if (field == "layer") {
        // The range can be tested only after conversion, so the number waits in a local: 32 is a
        // good int but is refused, and the object keeps its old layer.
        int layer = 0;
        if (!Write(detail::FieldTypeOf<int>(), &layer, text, why)) return false;
        if (layer < 0 || layer > 31) {
            why = "a layer is from 0 to 31";
            return false;
        }
        object.layer = layer;
        return true;
    }
    why = "GameObject has no settable \"" + field + "\" (activeSelf, name, tag, layer)";
    return false;
}

}  // namespace runner
