#pragma once
// The cave's locked gate; the key opens it.
#include "game/interaction/LockedBox.h"

namespace game {

class Gate : public LockedBox {
protected:
    bool Opens(const GameManager& state) const override;
};

}  // namespace game
