#pragma once
// Everything the player can use with "E". The ray caster finds it on the object whose collider
// it hits, shows `promptMessage` and calls BaseInteract, which runs the concrete class's Interact.
#include <string>

#include "engine/core/GameObject.h"

namespace game {
using namespace engine;

class Interactable : public Behaviour {
public:
    std::string promptMessage;

    void BaseInteract() { Interact(); }

protected:
    // Only concrete interactables are placed in a level.
    Interactable() = default;
    virtual void Interact() {}
};

}  // namespace game
