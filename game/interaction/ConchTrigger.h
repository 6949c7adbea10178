#pragma once
// Keeps the conch out of the level until the fishing collection is complete: from the first
// frame in which every stage's fish, plain and rare, is caught and the fishing ending reached.
#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class ConchTrigger : public Behaviour {
public:
    Ref<GameManager> gm;
    GameObjectRef conch;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
