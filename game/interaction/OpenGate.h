#pragma once
// The cave's unlocked gate swung open: the same work as the valve's, using up the key.
#include "game/interaction/Barricade.h"

namespace game {

class OpenGate : public Barricade {
protected:
    GameObjectRef UsedIcon() const override;
};

}  // namespace game
