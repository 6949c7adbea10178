/*
 * Lets the value converter resolve references against objects in the running game. Find hands out
 * a number for each object it finds, and the other two methods take that number, so they must be
 * called on the same instance.
 */
#include "LiveReferences.h"

#include "ObjectFinder.h"
#include "engine/core/GameObject.h"
#include "engine/data/JsonShape.h"

namespace runner {

// The number is a position in found_, so looking up one object twice gives two numbers. A failure
// returns -1, which must not be passed on to ComponentType or Live.
int LiveReferences::Find(const engine::JsonValue& id, std::string& why) const {
    engine::GameObject* o = id.IsText() ? ObjectFinder::Find(std::string(id.Text())) : nullptr;
    if (!o) {
        const std::string written = engine::JsonShape::Dump(id);
        why = id.IsText() ? "no object named " + written : "the runner names objects by name or path, not " + written;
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
