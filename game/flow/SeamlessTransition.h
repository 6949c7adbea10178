#pragma once
// A timer cutscene that runs straight into the next scene: at the end of `delay` a plain load,
// with no loading screen; a skip still fades and loads behind the loading screen.
#include "game/flow/CutsceneTimer.h"

namespace game {

class SeamlessTransition : public CutsceneTimer {
protected:
    Sequence Arrive() override;
};

}  // namespace game
