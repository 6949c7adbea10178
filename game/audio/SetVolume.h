#pragma once
// Applies the player's saved display settings (full screen, then the resolution) when its
// scene starts.
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class SetVolume : public Behaviour {
public:
    Ref<GameManager> gm;

protected:
    void Start() override;
};

}  // namespace game
