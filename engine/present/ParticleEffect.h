#pragma once
// A particle effect the front-end shows while it plays. A looping effect plays until stopped;
// one that does not loop stops by itself after `duration` seconds of game time. Hiding the
// object stops it; showing it again plays it when `playOnAwake` is set.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class ParticleEffect : public Behaviour {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    bool playing_ = false;
    float elapsed_ = 0;
};

using ParticleEffectRef = Ref<ParticleEffect>;

}  // namespace engine
