#pragma once
// A thing to look at whose message holds the message line against the rest of the exclusive
// group (coconuts, knife, cup, raft) while it shows.
#include "game/interaction/StateItem.h"

namespace game {

class ExclusiveExaminable : public StateItem {
protected:
    ExclusiveExaminable() = default;
    void Interact() override;
};

}  // namespace game
