#pragma once
// Starts a level's song while the player stands in the volume, unless the song already plays;
// once it has started it, the component removes itself.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/present/AudioSource.h"

namespace game {
using namespace engine;

class CheckMusic : public Behaviour {
public:
    std::string songObjectName;
    GameObjectRef _music;
    AudioSourceRef song;

protected:
    void Start() override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace game
