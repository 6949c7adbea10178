#pragma once
// A thing the player can look at again and again: each "E" restarts its message.
#include "game/interaction/Item.h"

namespace game {

class Examinable : public Item {
protected:
    Examinable() = default;
    void Interact() override;
};

}  // namespace game
