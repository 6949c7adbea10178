#pragma once
// Water the player only goes under by crouching: a standing player whose view dips below the
// surface stays in the normal state; crouching there takes the player under.
#include "game/player/Crouch.h"
#include "game/player/Underwater.h"

namespace game {

class Underwater_Beach : public Underwater {
public:
    Ref<Crouch> cr;

protected:
    void Update() override;
};

}  // namespace game
