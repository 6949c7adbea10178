#pragma once
// A list of bindings raised together: a button's click, a slider's change, a toggle's change.
// Each binding names a target object, a component type on it, a method and either a constant
// argument or the control's new value; all of it is resolved through the type registry.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

struct Binding {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    Argument argument;
    bool passValue = false;  // call with the control's new value instead of `argument`
};

class Event {
public:
    std::vector<Binding> bindings;

    void AddListener(std::function<void(const Argument&)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Raises every binding in order, then the code listeners. A binding whose target is gone or
    // whose method does not fit is logged and skipped; the rest still run.
    void Invoke(const Argument& value = {}) const;

private:
    std::vector<std::function<void(const Argument&)>> listeners_;
};

}  // namespace engine
