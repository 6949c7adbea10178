#pragma once
// The timer cutscene of the scenes without music; its skip fades for `timeToWait`.
#include "game/flow/TimedCutscene.h"

namespace game {

class CTimerNoMusic : public TimedCutscene {
public:
    float timeToWait = 0;

protected:
    float SkipFadeSeconds() const override { return timeToWait; }
};

}  // namespace game
