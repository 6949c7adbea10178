#include "game/interaction/GoToCutscene2.h"

#include "game/host/ADSS.h"

namespace game {

bool GoToCutscene2::GoalMet(const GameManager& state) const { return state.cocoNum > 2 && state.caughtFish; }

void GoToCutscene2::SkipLevel() {
    ADSS& bridge = ADSS::Ins();
    // The host may report long after this level is gone; then there is nothing left to skip.
    bridge.rewardCallback = [goal = Ref<GoToCutscene2>(this)] {
        if (goal) goal->Rewarded();
    };
    bridge.ShowRewardVideoAd();
}

void GoToCutscene2::Rewarded() {
    if (Transform* panel = transform->Find("Panel任务完成提示"))
        panel->gameObject->SetActive(true);
    ChangeLevelOnce();
}

REGISTER_COMPONENT(GoToCutscene2, LevelGoal) { type.Method("SkipLevel", &GoToCutscene2::SkipLevel); }

}  // namespace game
