#pragma once
// A clip rendered as it is read: only the layers sounding now are held, so a long piece of music
// costs the same memory as a footstep. Reading in blocks of any size gives the same samples.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/synth/ClipRecipe.h"
#include "engine/synth/LayerVoice.h"

namespace engine::synth {

class ClipStream {
public:
    explicit ClipStream(std::shared_ptr<const ClipRecipe> recipe);
    // Writes up to `count` samples; fewer (0 at the end) once the clip has run out.
    size_t Read(float* out, size_t count);
    void Rewind();
    int64_t position() const { return position_; }
    const ClipRecipe& recipe() const { return *recipe_; }

    // The whole clip at once.
    static std::vector<float> Render(const ClipRecipe& recipe);

private:
    float Effect(float x);

    std::shared_ptr<const ClipRecipe> recipe_;
    int64_t position_ = 0;
    size_t nextLayer_ = 0;
    std::vector<std::unique_ptr<LayerVoice>> voices_;
    std::vector<float> echo_;
    std::vector<std::vector<float>> combs_, allpasses_;
    std::vector<float> combDamp_;
    std::vector<size_t> combAt_, allpassAt_;
    size_t echoAt_ = 0;
    float echoLow_ = 0, combFeedback_ = 0;
};

}  // namespace engine::synth
