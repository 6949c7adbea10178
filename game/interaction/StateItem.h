#pragma once
// An item that reads or writes the game state, looked up once before its first frame.
#include "game/interaction/Item.h"
#include "game/state/GameManager.h"

namespace game {

class StateItem : public Item {
public:
    Ref<GameManager> gm;

protected:
    StateItem() = default;
    void Start() override;
};

}  // namespace game
