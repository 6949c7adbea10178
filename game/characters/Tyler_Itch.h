#pragma once
// The second dialogue character: the same choices as the first, advanced with the keyboard's
// Return or Space, its panels hidden until used.
#include "game/characters/OrderingCharacter.h"

namespace game {

class Tyler_Itch : public OrderingCharacter {
protected:
    void Start() override;
    bool AdvancePressed() const override;
};

}  // namespace game
