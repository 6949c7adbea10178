#include "game/audio/SetVolume.h"

#include "engine/core/GameObject.h"
#include "engine/present/Screen.h"
#include "game/state/GameManager.h"

namespace game {

void SetVolume::Start() {
    gm = GameManager::gameManagerInstance;
    if (!gm) return;
    Screen::fullScreen = gm->isFullscreen;
    // Before the player picks one, the resolution is 0 x 0; the screen keeps its size for that.
    Screen::SetResolution(gm->resolution.width, gm->resolution.height, Screen::fullScreen);
}

REGISTER_COMPONENT(SetVolume, Behaviour) { type.Field("gm", &SetVolume::gm); }

}  // namespace game
