#pragma once
// Keeps the cave's tools out of sight once the player carries them, so coming back into the
// cave never offers an item a second time.
#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class CaveCheck : public Behaviour {
public:
    Ref<GameManager> gm;
    GameObjectRef crank;
    GameObjectRef key;
    GameObjectRef knife;
    GameObjectRef dynamite;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
