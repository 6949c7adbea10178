#pragma once
// The ball pit's entrance: the first time the player steps in, the balls carried so far are
// given up. It then switches itself off, so it acts once per visit of the level.
#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class Ballpit : public Behaviour {
public:
    Ref<GameManager> gm;

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
