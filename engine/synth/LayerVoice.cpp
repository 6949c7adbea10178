/*
 * Generates one layer's samples and adds them into a shared buffer. For each sample Render reads
 * the curves at the time since the layer's start, takes a raw value from Source, passes it through
 * Filtered and scales it by the envelope. Phases, noise state and filter memory advance one step
 * per sample, so Render must be called over consecutive ranges, without skipping or repeating one.
 */
#include "engine/synth/LayerVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr int kCoefficientStep = 32;  // filters follow their cutoff curves this often

struct Formant {
    float f[3];
};
Formant VowelFormants(char vowel) {
    switch (vowel) {
        case 'e': return {{400, 1700, 2600}};
        case 'i': return {{300, 2200, 3000}};
        case 'o': return {{450, 800, 2800}};
        case 'u': return {{320, 700, 2500}};
        default: return {{750, 1200, 2700}};
    }
}
constexpr float kFormantGain[3] = {1.0f, 0.6f, 0.3f};

// Xorshift: a state of 0 would stay 0 for good, hence the guard in the constructor.
uint32_t NextRandom(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}
float Uniform(uint32_t& s) { return static_cast<float>(NextRandom(s)) / 2147483648.0f - 1.0f; }

// Takes the step out of a naive saw or square at its jump, so high notes do not alias into hiss.
float PolyBlep(double t, double dt) {
    // t is the phase and dt its step per sample, so just the samples next to the wrap are
    // corrected: from -1 at t = 0 up to 0 at dt, and from 0 at 1 - dt towards 1 at the end.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1);
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0;
}
}  // namespace

void Biquad::Set(FilterType type, float cutoff, float q) {
    // Kept under half the sample rate, so a cutoff of 22050 is used as 19845.
    float f = std::clamp(cutoff, 10.0f, 0.45f * kSampleRate);
    float w = kTwoPi * f / kSampleRate;
    float alpha = std::sin(w) / (2 * std::max(q, 0.05f));
    float c = std::cos(w);
    float a0 = 1 + alpha;
    switch (type) {
        case FilterType::LowPass:
            b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2;
            break;
        case FilterType::HighPass:
            b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2;
            break;
        case FilterType::BandPass:
        case FilterType::Formant:
            b0_ = alpha, b1_ = 0, b2_ = -alpha;
            break;
    }
    // The filter's memory is left alone, so retuning in mid-sound does not restart it.
    b0_ /= a0, b1_ /= a0, b2_ /= a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

LayerVoice::LayerVoice(const Layer& layer, int64_t clipSamples)
    : layer_(&layer), rng_(layer.seed * 2654435761u + 0x9E3779B9u) {
    if (rng_ == 0) rng_ = 1;
    begin_ = static_cast<int64_t>(std::llround(layer.start * kSampleRate));
    bool lasting = layer.env.points.size() == 1;  // a constant envelope holds to the clip's end
    end_ = lasting ? clipSamples : std::min(clipSamples, begin_ + static_cast<int64_t>(std::llround(layer.env.End() * kSampleRate)));
    int n = std::max(1, layer.unison);
    for (int i = 0; i < n; ++i) {
        // Spread evenly around the pitch: three voices with a detune of 20 sit at -10, 0 and 10
        // cents.
        float cents = n == 1 ? 0 : layer.detune * (static_cast<float>(i) / (n - 1) - 0.5f);
        ratios_.push_back(std::pow(2.0f, cents / 1200));
        // Unison voices start at random phases so they do not begin stacked on one another; a lone
        // one starts at 0.
        phases_.push_back(n == 1 ? 0 : 0.5 + 0.5 * Uniform(rng_));
    }
    for (const Filter& f : layer.filters) biquads_.resize(biquads_.size() + (f.type == FilterType::Formant ? 3 : 1));
}

float LayerVoice::Source(float freq) {
    switch (layer_->wave) {
        case Wave::White: return Uniform(rng_);
        case Wave::Pink: {
            float w = Uniform(rng_);
            auto& b = pink_;
            b[0] = 0.99886f * b[0] + w * 0.0555179f;
            b[1] = 0.99332f * b[1] + w * 0.0750759f;
            b[2] = 0.96900f * b[2] + w * 0.1538520f;
            b[3] = 0.86650f * b[3] + w * 0.3104856f;
            b[4] = 0.55000f * b[4] + w * 0.5329522f;
            b[5] = -0.7616f * b[5] - w * 0.0168980f;
            float out = (b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362f) * 0.11f;
            b[6] = w * 0.115926f;
            return out;
        }
        case Wave::Brown:
            brown_ = (brown_ + 0.02f * Uniform(rng_)) / 1.02f;
            return brown_ * 3.5f;
        case Wave::Crackle: {
            float chance = static_cast<float>(NextRandom(rng_)) / 4294967296.0f;
            // At 10 clicks per second the chance per sample is 10 / 44100; between clicks the last
            // one fades by 7% a sample.
            if (chance < freq / kSampleRate) click_ = Uniform(rng_);
            click_ *= 0.93f;
            return click_;
        }
        default: break;
    }
    float sum = 0;
    for (size_t i = 0; i < phases_.size(); ++i) {
        double dt = freq * ratios_[i] / kSampleRate;
        double& p = phases_[i];
        float t = static_cast<float>(p);
        switch (layer_->wave) {
            case Wave::Sine: sum += std::sin(kTwoPi * t); break;
            case Wave::Triangle: sum += 4 * std::abs(t - 0.5f) - 1; break;
            case Wave::Saw: sum += 2 * t - 1 - PolyBlep(p, dt); break;
            case Wave::Square: {
                float s = t < 0.5f ? 1.0f : -1.0f;
                // A square jumps twice a cycle, up at phase 0 and down at 0.5, so the second
                // correction is shifted by half a cycle.
                s += PolyBlep(p, dt) - PolyBlep(std::fmod(p + 0.5, 1.0), dt);
                sum += s;
                break;
            }
            default: break;
        }
        p += dt;
        // Wrapped back to 0..1, where the shapes and PolyBlep expect it.
        p -= std::floor(p);
    }
    // Voices out of step add in power, so the root of their number keeps the loudness about level.
    return sum / std::sqrt(static_cast<float>(phases_.size()));
}

float LayerVoice::Filtered(float x, int64_t k, float t) {
    size_t b = 0;
    // k counts from the layer's start, so sample 0 tunes the filters before they first run, and
    // block borders do not move the later retunes.
    bool retune = k % kCoefficientStep == 0;
    for (const Filter& f : layer_->filters) {
        if (f.type != FilterType::Formant) {
            if (retune) biquads_[b].Set(f.type, f.cutoff.At(t), f.q);
            x = biquads_[b++].Run(x);
            continue;
        }
        Formant formant = VowelFormants(f.vowel);
        float sum = 0;
        for (int i = 0; i < 3; ++i, ++b) {
            if (retune) biquads_[b].Set(FilterType::Formant, formant.f[i], f.q);
            sum += kFormantGain[i] * biquads_[b].Run(x);
        }
        x = sum;
    }
    return x;
}

void LayerVoice::Render(float* out, int64_t from, int64_t count) {
    int64_t first = std::max(from, begin_), last = std::min(from + count, end_);
    const Layer& l = *layer_;
    for (int64_t n = first; n < last; ++n) {
        int64_t k = n - begin_;
        float t = static_cast<float>(k) / kSampleRate;
        float freq = l.freq.At(t);
        // Depth in semitones becomes octaves: 12 swings between half and double the frequency.
        if (l.vibratoDepth != 0) freq *= std::exp2(l.vibratoDepth * std::sin(kTwoPi * l.vibratoRate * t) / 12);
        float amp = l.gain * l.env.At(t);
        if (l.tremoloDepth != 0) amp *= 1 - l.tremoloDepth * (0.5f + 0.5f * std::sin(kTwoPi * l.tremoloRate * t));
        out[n - from] += amp * Filtered(Source(freq), k, t);
    }
}

}  // namespace engine::synth
