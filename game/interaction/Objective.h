#pragma once
// The level's objective line: empty at first, the objective 2 s into the level for 5 s, then the
// line's fade-out and, 2.5 s later, an empty line again. Game time throughout, so a pause holds it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Text.h"
#include "engine/runtime/Sequence.h"

namespace game {
using namespace engine;

class Objective : public Behaviour {
public:
    TextRef objective;
    std::string textDisplay;
    AudioSourceRef audioData;
    AnimatorRef myAnimationController;  // its "toAnim" fades the line out

protected:
    void Start() override;

private:
    Sequence ShowObjective();
};

}  // namespace game
