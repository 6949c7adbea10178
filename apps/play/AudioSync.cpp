/*
 * Update runs once a frame: it picks the ear, then visits each runnable engine source and keeps an
 * Entry of voices for it. Follow starts and drops voices to match what the engine says is playing,
 * then Place sets their gain, pitch and position and refills streams. Entries not visited in a
 * frame are erased, which silences them. Short clips are rendered once into buffers shared by
 * name, and those live until the destructor.
 */
#include "apps/play/AudioSync.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/present/AudioListener.h"
#include "engine/present/AudioMixer.h"
#include "engine/present/AudioSystem.h"
#include "engine/present/Camera.h"
#include "engine/present/LowPassFilter.h"
#include "engine/runtime/Engine.h"
#include "engine/synth/RecipeBook.h"

namespace play {

using namespace engine;

namespace {
// Clips longer than this stream from the synthesiser instead of sitting whole in a buffer.
constexpr float kStreamFrom = 8;

// Several filters multiply: two that each keep 0.5 of the highs leave 0.25. Disabled ones do not
// count, and no object means no filtering.
float FilterGainHF(const GameObject* object) {
    float gain = 1;
    if (!object) return gain;
    for (const auto& c : object->components())
        if (auto* f = dynamic_cast<const LowPassFilter*>(c.get()); f && f->enabled) gain *= AudioSync::GainHF(f->cutoffFrequency);
    return gain;
}
}  // namespace

std::unique_ptr<AudioSync> AudioSync::Open(std::string& error) {
    auto device = AlDevice::Open(error);
    if (!device) return nullptr;
    return std::unique_ptr<AudioSync>(new AudioSync(std::move(device)));
}

AudioSync::~AudioSync() {
    // Voices go before the buffers, because a buffer still attached to a source cannot be deleted.
    // device_ outlives this body, so the context is still there for both.
    entries_.clear();
    for (auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

// Follows a power curve below 20000: a cutoff of 2000 gives 0.1 to the power 1.2, about 0.063. The
// floor of 10 keeps zero or negative cutoffs out of pow.
float AudioSync::GainHF(float cutoff) {
    if (cutoff >= 20000) return 1;
    return std::clamp(std::pow(std::max(cutoff, 10.0f) / 20000.0f, 1.2f), 0.0f, 1.0f);
}

// With a minimum of 2 and a maximum of 10, distance 4 gives 0.5 and distance 50 counts as 10,
// giving 0.2. The small floor on minDistance avoids dividing by zero, and a maximum below the
// minimum is raised to it.
float AudioSync::Rolloff(float distance, float minDistance, float maxDistance) {
    float lo = std::max(minDistance, 1e-3f);
    float d = std::min(distance, std::max(maxDistance, lo));
    return d <= lo ? 1.0f : lo / d;
}

size_t AudioSync::voices() const {
    size_t n = 0;
    for (const auto& [key, e] : entries_) n += (e.clip ? 1 : 0) + e.shots.size();
    return n;
}

// The name must have a recipe, as the result of Find is used unchecked; Start makes sure of that
// before it calls.
ALuint AudioSync::Buffer(const std::string& name) {
    if (auto it = buffers_.find(name); it != buffers_.end()) return it->second;
    const synth::ClipRecipe* recipe = synth::RecipeBook::Installed().Find(name);
    std::vector<float> samples = synth::ClipStream::Render(*recipe);
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(samples[i] * 32767));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), synth::kSampleRate);
    return buffers_[name] = buffer;
}

// Null when the clip has no recipe, and music is then left as it was. Callers must expect null:
// Follow tries such a clip again each frame while it runs, and unknown_ keeps the message to one
// per name.
std::unique_ptr<AlVoice> AudioSync::Start(const AudioClip& clip, float offset, bool loop, bool& music) {
    auto recipe = synth::RecipeBook::Installed().Share(clip.name);
    if (!recipe) {
        if (unknown_.insert(clip.name).second) std::fprintf(stderr, "play: no recipe makes the clip \"%s\"\n", clip.name.c_str());
        return nullptr;
    }
    music = recipe->music;
    auto voice = std::make_unique<AlVoice>(*device_);
    if (recipe->length() > kStreamFrom) voice->PlayStream(recipe, loop);
    else voice->PlayBuffer(Buffer(clip.name), offset, loop);
    return voice;
}

void AudioSync::Follow(Entry& e, const AudioSource& s) {
    bool running = s.clipRunning();
    // A changed play count means the engine started the clip again between two frames, which
    // running alone would not show.
    if (running && (!e.clip || e.playCount != s.playCount())) {
        e.clip = Start(s.clip, s.time(), s.loop, e.clipMusic);
        e.playCount = s.playCount();
    }
    if (!running) e.clip.reset();
    if (e.clip) e.clip->SetLoop(s.loop);
    // One-shots the engine has let go of (ended or stopped) fall silent; new ones start.
    std::erase_if(e.shots, [&](const Shot& shot) {
        return std::none_of(s.oneShots().begin(), s.oneShots().end(), [&](const auto& v) { return v.id == shot.id; }) ||
               shot.voice->Finished();
    });
    for (const AudioSource::Voice& v : s.oneShots()) {
        // Relies on ids rising. A shot that finished here may still be in the engine's list, and
        // without this mark it would start again.
        if (v.id <= e.lastShot) continue;
        e.lastShot = v.id;
        bool music = false;
        if (auto voice = Start(v.clip, 0, false, music)) e.shots.push_back({v.id, std::move(voice), v.volumeScale, music});
    }
}

void AudioSync::Place(Entry& e, const AudioSource& s) {
    // Undoing the listener's rotation gives the offset in the listener's own axes.
    Vector3 offset = glm::inverse(listenerTurn_) * (s.transform->position() - listenerAt_);
    float distance = glm::length(offset);
    float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
    // At blend 0.5 with a rolloff of 0.2, the gain is 0.5 + 0.1 = 0.6. Distance acts only here;
    // the position below carries just direction, scaled by blend.
    float fall = 1 - blend + blend * Rolloff(distance, s.minDistance, s.maxDistance);
    // OpenAL looks down -Z with +X to the right; the engine looks down +Z.
    Vector3 at = distance > 1e-4f ? Vector3(offset.x, offset.y, -offset.z) / distance * blend : Vector3(0);
    float gainHF = listenerGainHF_ * FilterGainHF(s.gameObject);
    float base = s.effectiveVolume() * fall;
    float pitch = std::max(s.pitch, 0.01f);
    bool held = s.Held();
    auto bus = [](bool music) { return music ? AudioMixer::musicVolume : AudioMixer::effectsVolume; };
    if (e.clip) {
        // Hold comes before Update, which restarts a starved stream only when it is not held.
        e.clip->Hold(held);
        e.clip->Set(std::max(0.0f, base * bus(e.clipMusic)), pitch, at, gainHF);
        e.clip->Update();
    }
    for (Shot& shot : e.shots) {
        shot.voice->Hold(held);
        shot.voice->Set(std::max(0.0f, base * shot.volumeScale * bus(shot.music)), pitch, at, gainHF);
        shot.voice->Update();
    }
}

void AudioSync::Update(Engine& engine) {
    ++frame_;
    Transform* ear = nullptr;
    listenerGainHF_ = 1;
    if (auto* listener = FindObjectOfType<AudioListener>(); listener && listener->isActiveAndEnabled()) {
        ear = listener->transform;
        listenerGainHF_ = FilterGainHF(listener->gameObject);
    } else if (Camera* camera = Camera::main()) {
        ear = camera->transform;
    }
    listenerAt_ = ear ? ear->position() : Vector3(0);
    listenerTurn_ = ear ? ear->rotation() : math::Identity();

    engine.System<AudioSystem>().sources.ForEachRunnable([this](AudioSource& s) {
        Entry& e = entries_[&s];
        // The map is keyed by address, and a new source can get the address of a destroyed one.
        // The Ref tells them apart; a fresh entry has an empty one and takes this path too.
        if (e.source.Get() != &s) {  // a new source where an old one was
            e = Entry{};
            e.source = &s;
        }
        e.seen = frame_;
        Follow(e, s);
        Place(e, s);
    });
    std::erase_if(entries_, [this](const auto& kv) { return kv.second.seen != frame_; });
}

}  // namespace play
