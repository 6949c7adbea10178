#include "engine/data/PlanReferences.h"

#include <algorithm>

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
    std::string key;
    if (id.IsWhole()) {
        key = std::to_string(id.Whole());
    } else if (id.IsText() && IsIdPath(id.Text())) {
        key = id.Text();
    } else {
        why = "an id is a whole number, or a path into a prefab instance like \"10/2\", not " + JsonShape::Dump(id);
        return -1;
    }
    auto it = plan_.byKey.find(scope_.prefix + key);
    if (it == plan_.byKey.end()) {
        why = "no object with id " + key;
        return -1;
    }
    return it->second;
}

const TypeInfo* PlanReferences::ComponentType(int object, size_t index) const {
    if (index == 0) return &TypeOf<Transform>();
    const auto& components = plan_.objects[static_cast<size_t>(object)].components;
    return index <= components.size() ? components[index - 1].type : nullptr;
}

GameObject* PlanReferences::Live(int object) const {
    return built_.empty() ? nullptr : built_[static_cast<size_t>(object)];
}

}  // namespace engine
