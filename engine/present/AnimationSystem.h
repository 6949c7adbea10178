#pragma once
// Advances every animator once a frame, after the timed sequences, in scaled time: a paused
// game (time scale 0) holds its animations.
#include "engine/present/Animator.h"
#include "engine/present/Roster.h"
#include "engine/runtime/EngineSystem.h"

namespace engine {

class AnimationSystem : public EngineSystem {
public:
    Roster<Animator> animators;
    void AfterSequences(float delta) override {
        animators.ForEachRunnable([delta](Animator& a) { a.Advance(delta); });
    }
};

}  // namespace engine
