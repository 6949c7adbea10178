#pragma once
// Calls `send` on every component of an object that may receive calls now (active, enabled, not
// destroyed). The list is re-read at each step, since a callback may add or remove components.
#include "engine/core/GameObject.h"

namespace engine {

template <class F>
void Broadcast(GameObject& object, F&& send) {
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->isActiveAndEnabled()) send(*c);
    }
}

}  // namespace engine
