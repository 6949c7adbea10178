#include "engine/present/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::Play() {
    playing_ = true;
    elapsed_ = 0;
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Update() {
    if (!playing_ || loop) return;
    elapsed_ += Time::deltaTime;
    if (elapsed_ >= duration) playing_ = false;
}

REGISTER_COMPONENT(ParticleEffect, Behaviour) {
    type.Field("playOnAwake", &ParticleEffect::playOnAwake)
        .Field("loop", &ParticleEffect::loop)
        .Field("duration", &ParticleEffect::duration)
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);
}

}  // namespace engine
