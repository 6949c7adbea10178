/*
 * Picks between two menu scenes at load time from a game manager flag; without a manager it takes
 * the day menu.
 */
#include "game/flow/MenuCheck.h"

#include "engine/runtime/Engine.h"

namespace game {

void MenuCheck::Start() {
    gm = GameManager::gameManagerInstance;
    // Without this base call the timed change would not start.
    DelayedLoad::Start();
}

void MenuCheck::ChangeLevel() { SceneManager::LoadScene(gm && gm->madeItToMannys ? nightMenu : dayMenu); }

REGISTER_COMPONENT(MenuCheck, DelayedLoad) {
    type.Field("gm", &MenuCheck::gm).Field("dayMenu", &MenuCheck::dayMenu).Field("nightMenu", &MenuCheck::nightMenu);
}

}  // namespace game
