#pragma once
// One OpenAL source playing one clip: a whole buffer for a short clip, or for a long one a
// stream of a few small buffers refilled from the synthesiser as they are played, so memory
// stays flat however long the music.
#include <array>
#include <memory>

#include "apps/play/AlDevice.h"
#include "engine/core/Math.h"
#include "engine/synth/ClipStream.h"

namespace play {

class AlVoice {
public:
    explicit AlVoice(AlDevice& device);
    ~AlVoice();
    AlVoice(const AlVoice&) = delete;
    AlVoice& operator=(const AlVoice&) = delete;

    void PlayBuffer(ALuint buffer, float offset, bool loop);
    void PlayStream(std::shared_ptr<const engine::synth::ClipRecipe> recipe, bool loop);
    // Refills a stream's played buffers; call every frame.
    void Update();
    void SetLoop(bool loop);
    void Hold(bool held);
    // Gain, pitch, position in OpenAL's listener space, and the share of highs let through.
    void Set(float gain, float pitch, const engine::Vector3& position, float gainHF);
    // Ran out (a clip that does not loop, played to its end).
    bool Finished() const;

    static constexpr int kStreamBuffers = 6;
    static constexpr int kStreamSamples = 4096;

private:
    bool Fill(ALuint buffer);

    AlDevice& device_;
    ALuint source_ = 0;
    std::array<ALuint, kStreamBuffers> buffers_{};
    std::unique_ptr<engine::synth::ClipStream> stream_;
    bool loop_ = false, held_ = false, drained_ = false;
    float gain_ = -1, pitch_ = -1, gainHF_ = -1;
};

}  // namespace play
