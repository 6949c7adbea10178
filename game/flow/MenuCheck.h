#pragma once
// The scene before the main menu: after `delay`, or on Escape, the night menu once the player
// has reached the first dialogue character's scene, else the day menu, chosen when it loads.
#include <string>

#include "game/flow/DelayedLoad.h"
#include "game/state/GameManager.h"

namespace game {

class MenuCheck : public DelayedLoad {
public:
    Ref<GameManager> gm;
    std::string dayMenu;
    std::string nightMenu;

    void ChangeLevel() override;

protected:
    void Start() override;
};

}  // namespace game
