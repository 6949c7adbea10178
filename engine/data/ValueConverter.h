#pragma once
// Turns a JSON value into a reflected field's value, for every field kind, through its FieldType
// alone. The same pass checks a file (no destination) and later writes the checked values, so the
// check and the write can never disagree.
//
//   bool true · int 3 · float 2.5 · text "a" · Vector2 [x, y] · Vector3 [x, y, z]
//   Color [r, g, b] or [r, g, b, a] · Quaternion [x, y, z] (Euler degrees)
//   AudioClip {"name": "step", "length": 0.4} or null
//   object reference {"ref": 12} or null · component reference {"ref": 12, "component": "Text", "index": 0}
//   list [...] · binding list [{"target": 12, "component": "GameManager", "method": "Load",
//                                "argument": 3 | "passValue": true}]
#include <string>

#include "engine/data/JsonValue.h"

namespace engine {

struct FieldType;
class ReferenceScope;

// What is wrong with a value, where inside it (`[2].method`) and the offending part.
struct ValueFault {
    std::string where;
    std::string what;
    const JsonValue* node = nullptr;
};

class ValueConverter {
public:
    explicit ValueConverter(const ReferenceScope& scope) : scope_(scope) {}

    // Checks `value` against `type` and, given `out` (the field's address), writes it there.
    // Throws ValueFault when the value does not fit.
    void Convert(const JsonValue& value, const FieldType& type, void* out) const;

    // Whether values of this type refer to objects, so they can be written only once all exist.
    static bool HoldsReferences(const FieldType& type);

private:
    void Reference(const JsonValue& value, const FieldType& type, void* out) const;
    void List(const JsonValue& value, const FieldType& type, void* out) const;
    void Bindings(const JsonValue& value, void* out) const;
    int Target(const JsonValue& holder, const char* key) const;
    int ComponentIndex(int object, const struct TypeInfo& type, int nth) const;

    const ReferenceScope& scope_;
};

}  // namespace engine
