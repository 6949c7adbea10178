#pragma once
// Test-only: one of each thing the runner observes, done on a call. With `broken` set, every
// method leaves its effect out (a fault logs a line), so the runner's scenarios can show that
// each observation fails when the behaviour it watches is broken.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/ParticleEffect.h"
#include "engine/runtime/Sequence.h"

namespace probe {

class ProbeActor : public engine::Behaviour {
public:
    bool broken = false;
    engine::AudioSourceRef speaker;
    engine::AnimatorRef animator;
    engine::ParticleEffectRef effect;
    engine::GameObjectRef crate;
    engine::GameObjectRef mover;
    int delayFrames = 30;
    bool ready = false;
    bool remembered = false;  // the note file was there when the scene started
    int rewards = 0;

    void Freeze();      // time, listener, cursor, screen, quality, frame rate, log
    void Perform();     // sound, animator parameters, particles
    void Hush();        // stops the sound
    void Report();      // a log line; a fault when broken
    void Countdown();   // `ready` after delayFrames frames
    void Remove();      // destroys the crate and the mover's ProbeTarget
    void Move();        // the mover one metre along x
    void AskReward();   // a rewarded video from the host
    void RVCallBack();  // the host's answer: 500 coins in the store
    void Note();        // writes probe/note.txt in the working directory

protected:
    void Start() override;

private:
    engine::Sequence CountDown();
};

}  // namespace probe
