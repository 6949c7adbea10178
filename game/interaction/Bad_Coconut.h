#pragma once
// The coconut that is no good: a message of the exclusive group and nothing else. Its own
// message does not hold it back; only the group's does.
#include "game/interaction/StateItem.h"

namespace game {

class Bad_Coconut : public StateItem {
protected:
    void Interact() override;
};

}  // namespace game
