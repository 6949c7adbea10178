#pragma once
// Voice lines and fades keyed to a caption cutscene's step counter: each step named in
// `playAudio` plays a line, fires a fade, or both, once when the counter comes to it. Acting in
// every frame of a step would restart a line each frame and it would never be heard.
#include <string>
#include <vector>

#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "game/flow/CutsceneManager.h"

namespace game {

class MusicOnCutscene : public Behaviour {
public:
    Ref<CutsceneManager> cm;
    std::vector<AudioSourceRef> tylerAudio;
    std::vector<AnimatorRef> fadeAnimationController;
    std::vector<std::string> animationControllerName;
    std::vector<int> playAudio;

protected:
    void Update() override;

private:
    bool acted_ = false;
    int actedOn_ = 0;  // the counter the actions last ran for

    bool AtStep(size_t step, int counter) const;
    void PlayLine(size_t line);
    void Fade(size_t fade);
};

}  // namespace game
