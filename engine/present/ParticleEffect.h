#pragma once
// A particle effect the front-end shows while it plays. A looping effect plays until stopped;
// one that does not loop stops by itself after `duration` seconds of game time. Hiding the
// object stops it; showing it again plays it when `playOnAwake` is set. The look fields say what
// a front-end draws while it plays: `burst` particles at the start and `rate` a second after,
// thrown up the object's Y axis within `spread` degrees at `speed`, falling by `gravity`, living
// `lifetime` seconds and fading from `color` to `endColor`; `additive` ones glow (fire, flash).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class ParticleEffect : public Behaviour {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;
    Color color{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float size = 0.2f;
    float speed = 1;
    float spread = 30;
    float gravity = 0;
    float lifetime = 1;
    float rate = 10;
    int burst = 0;
    bool additive = false;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Game seconds since the effect last started playing.
    float time() const { return elapsed_; }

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
