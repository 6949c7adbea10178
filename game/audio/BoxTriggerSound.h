#pragma once
// Plays `soundToPlay` whenever something tagged "MusicTrigger" (a moving prop, not the player)
// enters the volume.
#include "engine/core/Component.h"
#include "engine/present/AudioSource.h"

namespace game {
using namespace engine;

class BoxTriggerSound : public Behaviour {
public:
    AudioSourceRef soundToPlay;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
