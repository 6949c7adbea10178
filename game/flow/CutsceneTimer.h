#pragma once
// A timer cutscene: after `delay` the load step; a skip fades for `secondsToFadeOut` first.
#include "game/flow/TimedCutscene.h"

namespace game {

class CutsceneTimer : public TimedCutscene {
public:
    float secondsToFadeOut = 0;

protected:
    float SkipFadeSeconds() const override { return secondsToFadeOut; }
};

}  // namespace game
