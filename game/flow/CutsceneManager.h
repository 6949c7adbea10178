#pragma once
// A caption cutscene: each press of Return (or the touch button "Space") moves the caption one
// line on and the cutscene animation one step, through the animator's int parameter "toAnim".
// Marker lines end it: a line of two spaces loads the next scene at once, a line of three
// spaces loads it behind the loading screen after `delay`. A hold of Escape skips.
#include <string>
#include <vector>

#include "engine/present/Text.h"
#include "game/flow/CutscenePlayer.h"

namespace game {

class CutsceneManager : public CutscenePlayer {
public:
    static inline const std::string plainLoadMarker = "  ";
    static inline const std::string delayedLoadMarker = "   ";

    AnimatorRef fadeOutAnimController;
    float secondsToFadeOut = 0;
    AnimatorRef myAnimationController;
    int counter = 0;
    TextRef textDisplay;
    std::vector<std::string> sentences;
    int index = 0;
    bool oneTime = false;

    void NextSentence();
    // Shows line `index` whole, then waits a frame.
    Sequence Type();

protected:
    void Start() override;
    void Update() override;
    AnimatorRef SkipFader() const override { return fadeOutAnimController; }
    float SkipFadeSeconds() const override { return secondsToFadeOut; }

private:
    void CheckMarker();
    void SetCaption(const std::string& line);
};

}  // namespace game
