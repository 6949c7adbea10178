#pragma once
// A button's way to another scene: the load step alone, behind the loading screen, no fade.
#include "game/flow/LoadingScreen.h"

namespace game {

class LoadingScene : public Behaviour, public LoadingScreen {
public:
    // Bound to a button whose binding supplies the build index.
    void LoadScene(int sceneId);

protected:
    void Start() override;
};

}  // namespace game
