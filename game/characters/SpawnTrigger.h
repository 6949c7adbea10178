#pragma once
// Shows `trigger` when the player walks into the volume.
#include "engine/core/GameObject.h"

namespace game {
using namespace engine;

class SpawnTrigger : public Behaviour {
public:
    GameObjectRef trigger;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
