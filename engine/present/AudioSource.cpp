/*
 * Keeps playback as plain bookkeeping: a flag and a time for `clip`, and a list of one-shot
 * voices. Awake adds the source to the AudioSystem, whose frame step calls Advance to move the
 * times on; the control calls in between only change flags, counters and the list. Each control
 * call writes its log entry before it changes state, so a call without effect is logged too.
 */
#include "engine/present/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/present/AudioListener.h"
#include "engine/present/AudioLog.h"
#include "engine/present/AudioSystem.h"
#include "engine/runtime/Engine.h"

namespace engine {

void AudioSource::Awake() { Engine::Current().System<AudioSystem>().sources.Add(*this); }

void AudioSource::OnEnable() {
    // Runs at each enable, so a source switched off and on again starts its clip from the
    // beginning.
    if (playOnAwake && clip) Play();
}

// A source that is switched off or hidden falls silent, as the game expects of a hidden object.
void AudioSource::OnDisable() {
    if (playing_ || !oneShots_.empty()) Stop();
    paused_ = false;
}

void AudioSource::Play() {
    AudioLog::Write(AudioEventKind::Play, *this, clip.name);
    // An empty clip leaves `clip` not playing, yet the play count still rises. Voices in the
    // one-shot list stay, and clearing the pause lets held ones run on.
    playing_ = static_cast<bool>(clip);
    ++playCount_;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Stop() {
    AudioLog::Write(AudioEventKind::Stop, *this, clip.name);
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    AudioLog::Write(AudioEventKind::Pause, *this, clip.name);
    // With nothing playing the flag stays off; otherwise a later one-shot would be held until
    // UnPause.
    if (isPlaying()) paused_ = true;
}

void AudioSource::UnPause() {
    AudioLog::Write(AudioEventKind::UnPause, *this, clip.name);
    paused_ = false;
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    AudioLog::Write(AudioEventKind::PlayOneShot, *this, shot.name);
    if (shot) oneShots_.push_back({shot, volumeScale, 0, ++shotCount_});
}

bool AudioSource::isPlaying() const { return (playing_ || !oneShots_.empty()) && !paused_; }

bool AudioSource::Held() const { return paused_ || (AudioListener::pause && !ignoreListenerPause); }

bool AudioSource::isAudible() const { return isPlaying() && !Held(); }

float AudioSource::effectiveVolume() const { return ignoreListenerVolume ? volume : volume * AudioListener::volume; }

void AudioSource::Advance(float realSeconds) {
    if (Held()) return;
    const float played = realSeconds * std::max(0.0f, pitch);  // a higher pitch plays the clip faster
    if (playing_) {
        time_ += played;
        if (time_ >= clip.length) {
            if (loop && clip.length > 0) {
                // Keeping the overshoot holds a loop in time: with length 2, time 1.9 and 0.3
                // played, 2.2 becomes 0.2. A loop of length 0 ends instead, as fmod by zero gives
                // no number.
                time_ = std::fmod(time_, clip.length);
            } else {
                playing_ = false;
                time_ = 0;
                AudioLog::Write(AudioEventKind::End, *this, clip.name);
            }
        }
    }
    for (Voice& v : oneShots_) v.time += played;
    // One-shots end without an End entry in the log, whatever `loop` says.
    std::erase_if(oneShots_, [](const Voice& v) { return v.time >= v.clip.length; });
}

REGISTER_COMPONENT(AudioSource, Behaviour) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

}  // namespace engine

