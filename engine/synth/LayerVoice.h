#pragma once
// One layer of a clip while it sounds: its oscillators or noise, envelope and filters, advanced
// sample by sample from the layer's start, so the samples never depend on how a stream is cut.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/synth/ClipRecipe.h"

namespace engine::synth {

class Biquad {
public:
    void Set(FilterType type, float cutoff, float q);
    float Run(float x) {
        float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

class LayerVoice {
public:
    LayerVoice(const Layer& layer, int64_t clipSamples);
    int64_t begin() const { return begin_; }
    int64_t end() const { return end_; }
    // Adds the layer's samples for clip samples [from, from + count) into `out`.
    void Render(float* out, int64_t from, int64_t count);

private:
    float Source(float freq);
    float Filtered(float x, int64_t k, float t);

    const Layer* layer_;
    int64_t begin_, end_;
    uint32_t rng_;
    std::vector<double> phases_;
    std::vector<float> ratios_;
    std::array<float, 7> pink_{};
    float brown_ = 0, click_ = 0;
    std::vector<Biquad> biquads_;  // formants take three each
};

}  // namespace engine::synth
