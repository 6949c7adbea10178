#pragma once
// Something locked (the gate, the valve, the corpse): examined, it shows its message; from the
// first frame in which the player holds what opens it, its locked form is swapped for the open
// one, and again every frame after while it is active.
#include "game/interaction/StateItem.h"

namespace game {

class LockedBox : public StateItem {
public:
    GameObjectRef lockedBox;
    GameObjectRef openBox;

protected:
    LockedBox() = default;
    void Start() override;
    void Update() override;
    void Interact() override;
    virtual bool Opens(const GameManager& state) const = 0;
};

}  // namespace game
