#pragma once
// An animation-event target that carries a clip; its event is wired in the levels but plays
// nothing.
#include "engine/core/AudioClip.h"
#include "engine/core/Component.h"

namespace game {
using namespace engine;

class PlayClip : public Behaviour {
public:
    AudioClip clip;

    void EventHandlerMethod() {}
};

}  // namespace game
