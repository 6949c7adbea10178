#include "LiveReferences.h"

#include <nlohmann/json.hpp>

#include "ObjectFinder.h"
#include "engine/core/GameObject.h"

namespace runner {

int LiveReferences::Find(const engine::SceneJson& id, std::string& why) const {
    engine::GameObject* o = id.is_string() ? ObjectFinder::Find(id.get<std::string>()) : nullptr;
    if (!o) {
        why = id.is_string() ? "no object named " + id.dump() : "the runner names objects by name or path, not " + id.dump();
        return -1;
    }
    found_.push_back(o);
    return static_cast<int>(found_.size() - 1);
}

const engine::TypeInfo* LiveReferences::ComponentType(int object, size_t index) const {
    const auto& components = found_[static_cast<size_t>(object)]->components();
    return index < components.size() ? &components[index]->Type() : nullptr;
}

engine::GameObject* LiveReferences::Live(int object) const { return found_[static_cast<size_t>(object)]; }

}  // namespace runner
