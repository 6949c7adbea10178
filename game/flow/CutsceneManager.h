#pragma once
// A caption cutscene: each press of Return (or the touch button "Space") moves the caption one
// line on and the cutscene animation one step, through the animator's int parameter "toAnim".
// Marker lines end it: a line of two spaces loads the next scene at once, a line of three
// spaces loads it behind the loading screen after `delay`. A hold of Escape skips.
#include <string>
#include <vector>

#include "game/characters/SentenceDialogue.h"
#include "game/flow/CutscenePlayer.h"

namespace game {

class CutsceneManager : public CutscenePlayer, public SentenceDialogue {
public:
    static inline const std::string plainLoadMarker = "  ";
    static inline const std::string delayedLoadMarker = "   ";

    AnimatorRef fadeOutAnimController;
    float secondsToFadeOut = 0;
    AnimatorRef myAnimationController;
    int counter = 0;
    bool oneTime = false;

    // The caption's Type, not the component's type record.
    using SentenceDialogue::Type;
    void NextSentence();

protected:
    void Start() override;
    void Update() override;
    AnimatorRef SkipFader() const override { return fadeOutAnimController; }
    float SkipFadeSeconds() const override { return secondsToFadeOut; }

private:
    void CheckMarker();
};

}  // namespace game
