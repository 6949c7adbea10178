#pragma once
// A component on an animator's object that the animator tells when a state that names it is
// entered and left (the `behaviour` statement of the state machine). Derive a game class from
// it and override the calls it cares about; a disabled one is not told.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Animator;

class StateBehaviour : public Behaviour {
public:
    virtual void OnStateEnter(Animator& animator, const std::string& state) {}
    virtual void OnStateExit(Animator& animator, const std::string& state) {}
};

}  // namespace engine
