#pragma once
// A target for animation events: plays every source of `m_Audio` at the event's frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/present/AudioSource.h"

namespace game {
using namespace engine;

class AnimPlaySound : public Behaviour {
public:
    std::vector<AudioSourceRef> m_Audio;

    void PlayAnimSound();
};

}  // namespace game
