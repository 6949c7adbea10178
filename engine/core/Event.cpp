/*
 * Raises an event by resolving each binding at call time, from target object to component type to
 * method by name, and then calls the code listeners with the value.
 */
#include "engine/core/Event.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Event::Invoke(const Argument& value) const {
    auto bindings = this->bindings;  // a binding may change the list it came from
    for (const Binding& b : bindings) {
        GameObject* target = b.target.Get();
        if (!target) {
            Debug::LogWarning("binding to " + b.component + "." + b.method + " has no target");
            continue;
        }
        const TypeInfo* type = TypeRegistry::Find(b.component);
        // An unknown type name and a missing component both end in the same warning.
        Component* c = type ? target->GetComponent(*type) : nullptr;
        std::string error;
        if (!c) error = "no " + b.component + " on " + target->name;
        else TypeRegistry::Call(*c, b.method, b.passValue ? value : b.argument, &error);
        if (!error.empty()) Debug::LogWarning("binding on " + target->name + ": " + error);
    }
    // Copied so that a listener may add or clear listeners while the loop runs.
    auto listeners = listeners_;
    for (auto& l : listeners) l(value);
}

}  // namespace engine
