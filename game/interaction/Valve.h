#pragma once
// The cave's valve with no handle; the crank opens it.
#include "game/interaction/LockedBox.h"

namespace game {

class Valve : public LockedBox {
protected:
    bool Opens(const GameManager& state) const override;
};

}  // namespace game
