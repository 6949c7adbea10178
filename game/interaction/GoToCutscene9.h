#pragma once
// The frond jungle's goal: the sixth frond ends the level at once.
#include "game/interaction/LevelGoal.h"

namespace game {

class GoToCutscene9 : public LevelGoal {
protected:
    bool GoalMet(const GameManager& state) const override { return state.frondNum > 5; }
};

}  // namespace game
