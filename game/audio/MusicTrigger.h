#pragma once
// Starts `audioData` when the player walks in, then hides its own object: one use.
#include "engine/core/GameObject.h"
#include "engine/present/AudioSource.h"

namespace game {
using namespace engine;

class MusicTrigger : public Behaviour {
public:
    AudioSourceRef audioData;
    GameObjectRef soundObject;  // wired in the levels, never read

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
