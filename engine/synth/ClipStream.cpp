/*
 * Renders a clip block by block: Read starts the layers that begin inside the block, has each live
 * voice add its samples to the buffer, drops the voices that have ended, then runs the sum through
 * Effect one sample at a time. Voices, delay lines and positions carry over from one Read to the
 * next, and Rewind sets them back to the clip's start. The voices point into the recipe's layers,
 * which the shared pointer keeps alive.
 */
#include "engine/synth/ClipStream.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {
// A small room of four combs and two all-passes; mutually prime lengths keep it from ringing.
constexpr size_t kCombs[] = {1557, 1617, 1491, 1422};
constexpr size_t kAllpasses[] = {225, 556};
}  // namespace

ClipStream::ClipStream(std::shared_ptr<const ClipRecipe> recipe) : recipe_(std::move(recipe)) { Rewind(); }

void ClipStream::Rewind() {
    position_ = 0;
    nextLayer_ = 0;
    voices_.clear();
    const Effects& fx = recipe_->effects;
    // An empty line means no echo, which is what Effect tests. A delay of 0.3 s takes 13230
    // samples, and the minimum of 1 keeps the line from being empty when the echo is on.
    echo_.assign(fx.echoMix > 0 ? std::max<size_t>(1, static_cast<size_t>(fx.echoDelay * kSampleRate)) : 0, 0.0f);
    echoAt_ = 0;
    echoLow_ = 0;
    combs_.clear();
    allpasses_.clear();
    if (fx.reverbMix > 0) {
        for (size_t n : kCombs) combs_.emplace_back(n, 0.0f);
        for (size_t n : kAllpasses) allpasses_.emplace_back(n, 0.0f);
        // Feedback for a fall of 60 dB in `reverbDecay` seconds through the mean comb length.
        combFeedback_ = std::pow(10.0f, -3.0f * 1522.0f / (std::max(0.05f, fx.reverbDecay) * kSampleRate));
    }
    combDamp_.assign(combs_.size(), 0.0f);
    combAt_.assign(combs_.size(), 0);
    allpassAt_.assign(allpasses_.size(), 0);
}

float ClipStream::Effect(float x) {
    const Effects& fx = recipe_->effects;
    // Divided by the curve's value at 1, so a full-scale input still comes out at 1 however hard
    // the drive.
    if (fx.drive > 0) x = std::tanh(x * (1 + fx.drive)) / std::tanh(1 + fx.drive);
    if (!echo_.empty()) {
        float delayed = echo_[echoAt_];
        echoLow_ += 0.35f * (delayed - echoLow_);  // each repeat darker than the last
        // The cell just read is overwritten, so this value comes back exactly one buffer length
        // later.
        echo_[echoAt_] = x + echoLow_ * fx.echoFeedback;
        echoAt_ = (echoAt_ + 1) % echo_.size();
        x += fx.echoMix * delayed;
    }
    if (!combs_.empty()) {
        float wet = 0;
        for (size_t i = 0; i < combs_.size(); ++i) {
            float y = combs_[i][combAt_[i]];
            combDamp_[i] = y * (1 - fx.reverbDamp) + combDamp_[i] * fx.reverbDamp;
            combs_[i][combAt_[i]] = x * 0.25f + combDamp_[i] * combFeedback_;
            combAt_[i] = (combAt_[i] + 1) % combs_[i].size();
            wet += y;
        }
        for (size_t i = 0; i < allpasses_.size(); ++i) {
            float b = allpasses_[i][allpassAt_[i]];
            allpasses_[i][allpassAt_[i]] = wet + b * 0.5f;
            allpassAt_[i] = (allpassAt_[i] + 1) % allpasses_[i].size();
            wet = b - wet;
        }
        x = x * (1 - fx.reverbMix) + wet * fx.reverbMix;
    }
    return std::clamp(x * recipe_->gain, -1.0f, 1.0f);
}

size_t ClipStream::Read(float* out, size_t count) {
    const ClipRecipe& r = *recipe_;
    int64_t n = std::min<int64_t>(static_cast<int64_t>(count), r.samples - position_);
    if (n <= 0) return 0;
    std::fill(out, out + n, 0.0f);
    int64_t stop = position_ + n;
    while (nextLayer_ < r.layers.size()) {
        const Layer& layer = r.layers[nextLayer_];
        // Layers are sorted by start, so the first one past the block ends the search.
        if (std::llround(layer.start * kSampleRate) >= stop) break;
        voices_.push_back(std::make_unique<LayerVoice>(layer, r.samples));
        ++nextLayer_;
    }
    for (auto& v : voices_) v->Render(out, position_, n);
    // Done after rendering: a voice that ends inside this block still had samples to add.
    std::erase_if(voices_, [stop](const auto& v) { return v->end() <= stop; });
    for (int64_t i = 0; i < n; ++i) out[i] = Effect(out[i]);
    position_ = stop;
    return static_cast<size_t>(n);
}

std::vector<float> ClipStream::Render(const ClipRecipe& recipe) {
    std::vector<float> samples(static_cast<size_t>(recipe.samples));
    // The deleter does nothing because the caller owns the recipe, which outlives this local
    // stream.
    ClipStream stream(std::shared_ptr<const ClipRecipe>(&recipe, [](const ClipRecipe*) {}));
    stream.Read(samples.data(), samples.size());
    return samples;
}

}  // namespace engine::synth
