#pragma once
// The root of a UI: switching it off hides everything under it and takes it out of clicks and
// pointer events, without touching the objects' own active switches.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class Canvas : public Behaviour {
public:
    // Whether a UI object shows: active, and no canvas on it or above it is switched off.
    static bool Shows(const GameObject& object);
};

}  // namespace engine
