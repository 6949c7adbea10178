#pragma once
// A cutscene that plays for `delay` seconds and then changes scene by itself, unless a skip
// gets there first. Its fader is `myAnimationController`.
#include "game/flow/CutscenePlayer.h"

namespace game {

class TimedCutscene : public CutscenePlayer {
public:
    AnimatorRef myAnimationController;

protected:
    void Start() override;
    void Update() override;
    AnimatorRef SkipFader() const override { return myAnimationController; }
};

}  // namespace game
