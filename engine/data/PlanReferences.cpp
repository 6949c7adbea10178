/*
 * Answers the questions of ReferenceScope from a plan, so the same conversion code serves a plan
 * being checked and one being built. Ids become plan indices through the plan's key table, under
 * the prefix of the scope given. The index Find returns is what ComponentType and Live expect.
 */
#include "engine/data/PlanReferences.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/JsonShape.h"

namespace engine {

namespace {
// "10/2": whole numbers joined by slashes.
bool IsIdPath(std::string_view s) {
    if (s.empty() || s.front() == '/' || s.back() == '/' || s.find("//") != std::string::npos) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '/'; });
}
}  // namespace

int PlanReferences::Find(const JsonValue& id, std::string& why) const {
    char digits[24];  // a whole number is written here: references are many, their ids short
    // The view points into `digits` or into the JSON text, so no string is made unless the lookup
    // fails.
    std::string_view key;
    if (id.IsWhole()) {
        key = std::string_view(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, id.Whole()).ptr - digits));
    } else if (id.IsText() && IsIdPath(id.Text())) {
        key = id.Text();
    } else {
        why = "an id is a whole number, or a path into a prefab instance like \"10/2\", not " + JsonShape::Dump(id);
        return -1;
    }
    const int found = plan_.IndexOf(scope_.prefix, key);
    if (found < 0) why = "no object with id " + std::string(key);
    return found;
}

const TypeInfo* PlanReferences::ComponentType(int object, size_t index) const {
    // The plan does not list the Transform, so positions shift by one: index 1 is components[0].
    if (index == 0) return &TypeOf<Transform>();
    const auto& components = plan_.objects[static_cast<size_t>(object)].components;
    return index <= components.size() ? components[index - 1].type : nullptr;
}

GameObject* PlanReferences::Live(int object) const {
    // With no objects built, null is the answer for each index.
    return built_.empty() ? nullptr : built_[static_cast<size_t>(object)];
}

}  // namespace engine
