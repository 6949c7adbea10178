#pragma once
// The corpse in the cave; it gives way to the blade, the dynamite and the lighter together.
#include "game/interaction/LockedBox.h"

namespace game {

class Corpse : public LockedBox {
protected:
    bool Opens(const GameManager& state) const override;
};

}  // namespace game
