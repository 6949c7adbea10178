#pragma once
// The guard that keeps the player from the fishing box until exactly three coconuts have been
// picked up; then it hides the guard and removes itself, which ends the check.
#include "game/interaction/StateItem.h"

namespace game {

class BoxGuard : public StateItem {
public:
    GameObjectRef thisGuard;

protected:
    void Start() override;
    void Update() override;
    void Interact() override;
};

}  // namespace game
