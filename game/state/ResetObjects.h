#pragma once
// Placed in a level: every entry (from the level before, the way back, Continue or a retry) forgets
// what the player had collected in it, since its pickups are back in place.
#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class ResetObjects : public Behaviour {
public:
    Ref<GameManager> gm;

protected:
    // Start runs before the game state's first Update in the new scene, so the continue point
    // is still the one the scene was entered with. Only the level's own row is cleared: the cave
    // entered from the lighthouse (continue point still 22) must keep the lighter.
    void Start() override;
};

}  // namespace game
