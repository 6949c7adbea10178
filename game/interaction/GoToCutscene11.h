#pragma once
// The seal shore's goal: exactly seven seals end the level at once; a count past seven never does.
#include "game/interaction/LevelGoal.h"

namespace game {

class GoToCutscene11 : public LevelGoal {
protected:
    bool GoalMet(const GameManager& state) const override { return state.sealNum == 7; }
};

}  // namespace game
