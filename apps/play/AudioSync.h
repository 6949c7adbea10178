#pragma once
// Plays the engine's audio state through OpenAL, every frame, as the world painter draws its
// scene: one OpenAL source per playing engine source and per one-shot, placed around the
// listener (the AudioListener's object, else the main camera). A source's spatialBlend mixes
// heard-everywhere (0) with placed-and-fading (1); the listener's pause holds every source that
// does not ignore it; low-pass filters on a source's object or the listener's reach it through
// EFX; the player's music and effects volumes scale clips by their recipe's kind.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apps/play/AlDevice.h"
#include "apps/play/AlVoice.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/present/AudioSource.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace play {

class AudioSync {
public:
    // Null (and `error` set) when there is no sound device: play then runs silent.
    static std::unique_ptr<AudioSync> Open(std::string& error);
    ~AudioSync();

    void Update(engine::Engine& engine);
    size_t voices() const;

    // The share of high frequencies an EFX low-pass keeps for a cutoff in hertz: its shelf sits
    // at 5 kHz, so this is tuned for the ear, not exact (22000 keeps all, 1000 about a twentieth).
    static float GainHF(float cutoff);
    // A placed source's fall with distance: full within minDistance, minDistance / d beyond it,
    // and no further fall past maxDistance.
    static float Rolloff(float distance, float minDistance, float maxDistance);

private:
    struct Shot {
        unsigned id;
        std::unique_ptr<AlVoice> voice;
        float volumeScale;
        bool music;
    };
    struct Entry {
        engine::Ref<engine::AudioSource> source;
        std::unique_ptr<AlVoice> clip;
        unsigned playCount = 0;
        bool clipMusic = false;
        std::vector<Shot> shots;
        unsigned lastShot = 0;
        long seen = 0;
    };
    explicit AudioSync(std::unique_ptr<AlDevice> device) : device_(std::move(device)) {}
    std::unique_ptr<AlVoice> Start(const engine::AudioClip& clip, float offset, bool loop, bool& music);
    void Follow(Entry& e, const engine::AudioSource& s);
    void Place(Entry& e, const engine::AudioSource& s);
    ALuint Buffer(const std::string& name);

    std::unique_ptr<AlDevice> device_;
    std::map<const engine::AudioSource*, Entry> entries_;
    std::map<std::string, ALuint> buffers_;
    std::set<std::string> unknown_;  // clip names without a recipe, told once
    engine::Vector3 listenerAt_{0};
    engine::Quaternion listenerTurn_ = engine::math::Identity();
    float listenerGainHF_ = 1;
    long frame_ = 0;
};

}  // namespace play
