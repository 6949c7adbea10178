#pragma once
// Hold-to-skip for an animation inside a level: a completed hold sets the trigger "skip" on
// `myAnimController`, once; afterwards Escape no longer shows the indicator.
#include "engine/present/Animator.h"
#include "game/flow/HoldToSkip.h"

namespace game {

class SkipAnimation : public Behaviour, public HoldToSkip {
public:
    AnimatorRef myAnimController;
    bool canUse = true;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
