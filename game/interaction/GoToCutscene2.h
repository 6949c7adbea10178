#pragma once
// The coconut beach's goal: three coconuts and a caught fish end the level 2 s later. A watched
// rewarded video skips the goal the same way and shows the task-complete panel.
#include "game/interaction/LevelGoal.h"

namespace game {

class GoToCutscene2 : public LevelGoal {
public:
    GoToCutscene2() : LevelGoal(2) {}

    // Wired to the level's skip button: asks the host for a rewarded video.
    void SkipLevel();

protected:
    bool GoalMet(const GameManager& state) const override;

private:
    void Rewarded();
};

}  // namespace game
