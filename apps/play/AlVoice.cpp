/*
 * Drives one OpenAL source in one of two ways: PlayBuffer attaches a whole buffer, while
 * PlayStream queues small ones that Update refills as they are played. stream_ tells the two
 * apart, and looping, the end of the clip and clean-up all depend on it. The held flag may be set
 * before playback starts, and then nothing sounds until Hold releases it.
 */
#include "apps/play/AlVoice.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace play {

AlVoice::AlVoice(AlDevice& device) : device_(device) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);  // AudioSync places every source around the listener
}

// OpenAL refuses to delete a buffer that a source still uses, so the source goes first. A buffer
// given to PlayBuffer belongs to the caller and is left alone.
AlVoice::~AlVoice() {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    if (stream_) alDeleteBuffers(kStreamBuffers, buffers_.data());
}

void AlVoice::PlayBuffer(ALuint buffer, float offset, bool loop) {
    loop_ = loop;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    if (offset > 0) alSourcef(source_, AL_SEC_OFFSET, offset);
    if (!held_) alSourcePlay(source_);
}

// Returns false only when there is nothing left to play. A looping stream wraps inside the buffer,
// so the seam has no gap: with 1000 samples left it rewinds and reads 3096 more. The break on an
// empty read keeps a clip without samples from looping forever.
bool AlVoice::Fill(ALuint buffer) {
    static thread_local std::vector<float> floats(kStreamSamples);
    static thread_local std::vector<int16_t> pcm(kStreamSamples);
    size_t n = stream_->Read(floats.data(), kStreamSamples);
    while (n < kStreamSamples && loop_) {
        stream_->Rewind();
        size_t more = stream_->Read(floats.data() + n, kStreamSamples - n);
        if (more == 0) break;
        n += more;
    }
    if (n == 0) return false;
    for (size_t i = 0; i < n; ++i) pcm[i] = static_cast<int16_t>(std::lround(std::clamp(floats[i], -1.0f, 1.0f) * 32767));
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(n * sizeof(int16_t)), engine::synth::kSampleRate);
    return true;
}

void AlVoice::PlayStream(std::shared_ptr<const engine::synth::ClipRecipe> recipe, bool loop) {
    loop_ = loop;
    stream_ = std::make_unique<engine::synth::ClipStream>(std::move(recipe));
    alGenBuffers(kStreamBuffers, buffers_.data());
    for (ALuint b : buffers_)
        if (Fill(b)) alSourceQueueBuffers(source_, 1, &b);
    if (!held_) alSourcePlay(source_);
}

void AlVoice::Update() {
    if (!stream_ || drained_) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(source_, 1, &b);
        // A buffer that Fill cannot fill stays off the queue, so at the end of a clip the queue
        // shrinks to nothing, which sets drained_.
        if (Fill(b)) alSourceQueueBuffers(source_, 1, &b);
    }
    ALint queued = 0, state = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (queued == 0) drained_ = true;
    // A long frame (a scene loading) can outrun the queue; the stream goes on where it stopped.
    else if (state == AL_STOPPED && !held_) alSourcePlay(source_);
}

void AlVoice::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    // A stream loops in Fill; AL_LOOPING would repeat only the buffers now queued.
    if (!stream_) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AlVoice::Hold(bool held) {
    if (held == held_) return;
    held_ = held;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (held && state == AL_PLAYING) alSourcePause(source_);
    // AL_INITIAL is a voice that was held before it ever started. A stopped one is left alone, or
    // letting go would replay a finished clip.
    if (!held && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(source_);
}

void AlVoice::Set(float gain, float pitch, const engine::Vector3& position, float gainHF) {
    if (gain != gain_) alSourcef(source_, AL_GAIN, gain_ = gain);
    if (pitch != pitch_) alSourcef(source_, AL_PITCH, pitch_ = pitch);
    alSource3f(source_, AL_POSITION, position.x, position.y, position.z);
    if (device_.efx() && gainHF != gainHF_) {
        gainHF_ = gainHF;
        ALuint filter = 0;
        device_.genFilters(1, &filter);
        device_.filteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        device_.filterf(filter, AL_LOWPASS_GAIN, 1.0f);
        device_.filterf(filter, AL_LOWPASS_GAINHF, gainHF);
        // A gain of 1 cuts nothing, so the source goes back to no filter.
        alSourcei(source_, AL_DIRECT_FILTER, gainHF < 1 ? static_cast<ALint>(filter) : AL_FILTER_NULL);
        device_.deleteFilters(1, &filter);  // the source keeps a copy of the filter's settings
    }
}

bool AlVoice::Finished() const {
    if (held_) return false;
    if (stream_) return drained_;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace play
