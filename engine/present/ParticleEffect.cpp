/*
 * Keeps the clock of an effect: Play starts it, Update counts game time while it runs, and Stop or
 * a finished duration ends it.
 */
#include "engine/present/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

// Playing again while already running restarts the clock from zero.
void ParticleEffect::Play() {
    playing_ = true;
    elapsed_ = 0;
}

// Leaves the elapsed time as it was, so time() still reads it.
void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime;
    // With a duration of 5 and steps of 2 it stops at 6, not exactly 5.
    if (!loop && elapsed_ >= duration) playing_ = false;
}

REGISTER_COMPONENT(ParticleEffect, Behaviour) {
    type.Field("playOnAwake", &ParticleEffect::playOnAwake)
        .Field("loop", &ParticleEffect::loop)
        .Field("duration", &ParticleEffect::duration)
        .Field("color", &ParticleEffect::color)
        .Field("endColor", &ParticleEffect::endColor)
        .Field("size", &ParticleEffect::size)
        .Field("speed", &ParticleEffect::speed)
        .Field("spread", &ParticleEffect::spread)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("lifetime", &ParticleEffect::lifetime)
        .Field("rate", &ParticleEffect::rate)
        .Field("burst", &ParticleEffect::burst)
        .Field("additive", &ParticleEffect::additive)
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);
}

}  // namespace engine
