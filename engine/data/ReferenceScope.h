#pragma once
// Where the references in a value lead: the ids of a scene file while it loads, or live objects by
// name when the runner sets a field. The value converter asks only these three questions.
#include <cstddef>
#include <string>

#include "engine/data/JsonValue.h"

namespace engine {

class GameObject;
struct TypeInfo;

class ReferenceScope {
public:
    virtual ~ReferenceScope() = default;
    // The object `id` names, or -1 with the reason in `why`.
    virtual int Find(const JsonValue& id, std::string& why) const = 0;
    // The type of the object's component at `index` (0 is its Transform), or null past the last.
    virtual const TypeInfo* ComponentType(int object, size_t index) const = 0;
    // The object itself once it exists; null while a file is only being checked.
    virtual GameObject* Live(int object) const = 0;
};

}  // namespace engine
