#pragma once
// A sound source. Play starts `clip` from its beginning (cutting what it played); PlayOneShot
// plays another clip over it without changing `clip`; Stop ends both; Pause holds both where
// they are until UnPause. Playback runs in real time, so a game paused by time scale still
// plays sound; the listener's pause holds every source that does not ignore it.
// isPlaying is true from Play until Stop or the end of a clip that does not loop (one-shots
// count), and false while paused by the source's own Pause; the listener's pause leaves it true.
// Every call is also written to the AudioLog.
#include <vector>

#include "engine/core/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    float pitch = 1;
    // 0 is heard the same everywhere (music, the player's own steps); 1 is placed in the world,
    // full within minDistance and falling as minDistance / distance out to maxDistance.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

    bool isPlaying() const;
    // Sounding now: playing and held neither by its own pause nor by the listener's.
    bool isAudible() const;
    // The volume heard: `volume`, times the listener's unless it ignores it.
    float effectiveVolume() const;
    // Seconds into `clip`.
    float time() const { return time_; }
    size_t oneShotsPlaying() const { return oneShots_.size(); }
    // For a front-end that plays what the source holds: which Play this is (a new number restarts
    // the clip), and the one-shots sounding, each with a number of its own.
    struct Voice {
        AudioClip clip;
        float volumeScale;
        float time;
        unsigned id;
    };
    unsigned playCount() const { return playCount_; }
    // `clip` is playing (paused or not), one-shots aside.
    bool clipRunning() const { return playing_; }
    const std::vector<Voice>& oneShots() const { return oneShots_; }
    // Held by its own pause or the listener's.
    bool Held() const;

    // Called by the AudioSystem at the start of every frame with the real frame time.
    void Advance(float realSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::vector<Voice> oneShots_;
    unsigned playCount_ = 0;
    unsigned shotCount_ = 0;
};

using AudioSourceRef = Ref<AudioSource>;

}  // namespace engine
