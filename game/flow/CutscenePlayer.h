#pragma once
// What the four scene-changing cutscene players share: the next scene, the running time, the
// loading screen and the hold-to-skip rule, whose completed hold fades out with the player's
// own fader and wait and then runs the load step. The automatic change and a skip are
// independent sequences; whichever reaches its load first changes the scene.
#include "engine/present/Animator.h"
#include "game/flow/HoldToSkip.h"
#include "game/flow/LoadingScreen.h"

namespace game {

class CutscenePlayer : public Behaviour, public LoadingScreen, public HoldToSkip {
public:
    int sceneId = 0;
    float delay = 0;
    bool isSkipping = false;

    // The skip sequence: "toAnim" on the fader, its wait, then the load step.
    Sequence ChangeLevel();
    // The automatic change: wait `seconds` of game time, then Arrive.
    Sequence LoadLevel(float seconds);

protected:
    // Hides the skip indicator and the loading screen.
    void Start() override;
    // Escape handling, then the skip once a hold completes; a skip starts only once.
    void CheckSkip();
    virtual AnimatorRef SkipFader() const = 0;
    virtual float SkipFadeSeconds() const = 0;
    // The end of the automatic change: the load step, unless a player changes scene another way.
    virtual Sequence Arrive();
};

}  // namespace game
