#pragma once
// The lighter: carried as hasLighter; the icons that follow that flag show it.
#include "game/interaction/Pickup.h"

namespace game {

class Lighter : public Pickup {
public:
    GameObjectRef lighter;
    AudioSourceRef lightCollect;

protected:
    void Interact() override;
};

}  // namespace game
