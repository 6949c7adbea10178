#pragma once
// Plays the sound of `soundObject` every time the player bumps into this solid object (a
// contact, not a trigger volume).
#include "engine/core/GameObject.h"
#include "engine/present/AudioSource.h"

namespace game {
using namespace engine;

class SoundTrigger : public Behaviour {
public:
    GameObjectRef soundObject;
    AudioSourceRef audioData;

protected:
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game
