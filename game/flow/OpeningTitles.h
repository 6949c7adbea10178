#pragma once
// The opening titles: switched on by the start-up prompt once it is answered, they fade out
// after `fadeDelay` and load `levelName` after `delay`, or at once on Escape. The two waits run
// side by side, so a `fadeDelay` beyond `delay` never fades.
#include "engine/present/Animator.h"
#include "game/flow/SimplifiedTimer.h"

namespace game {

class OpeningTitles : public SimplifiedTimer {
public:
    float fadeDelay = 0;
    AnimatorRef myAnimationController;

protected:
    void Start() override;

private:
    Sequence FadeOutLater();
};

}  // namespace game
