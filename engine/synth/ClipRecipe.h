#pragma once
// A clip as a recipe: layers of oscillators or noise, each shaped by an envelope and filters,
// summed and passed through the clip's effects. Music (notes on instruments) and voices
// (syllables through vowel formants) are read into the same layers, so one renderer plays all.
// The clip is mono at kSampleRate and exactly `samples` long: its length is the audio's.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::synth {

constexpr int kSampleRate = 44100;

// A value over time: one constant, or breakpoints (seconds, value) joined by straight lines.
struct Curve {
    std::vector<std::pair<float, float>> points{{0.0f, 0.0f}};
    static Curve Constant(float v) { return Curve{{{0.0f, v}}}; }
    float At(float t) const;
    float End() const { return points.back().first; }
};

enum class Wave { Sine, Triangle, Saw, Square, White, Pink, Brown, Crackle };

enum class FilterType { LowPass, HighPass, BandPass, Formant };

struct Filter {
    FilterType type = FilterType::LowPass;
    Curve cutoff = Curve::Constant(1000);
    float q = 0.707f;
    char vowel = 'a';  // for formants: a, e, i, o, u
};

struct Layer {
    Wave wave = Wave::Sine;
    Curve freq = Curve::Constant(440);  // hertz; for crackle, clicks per second
    Curve env = Curve::Constant(1);     // amplitude from the layer's start; it ends with the curve
    float start = 0;
    float gain = 1;
    int unison = 1;
    float detune = 0;  // cents between the outermost unison voices
    float vibratoRate = 0, vibratoDepth = 0;  // hertz, semitones
    float tremoloRate = 0, tremoloDepth = 0;  // hertz, 0..1
    std::vector<Filter> filters;
    uint32_t seed = 0;
};

struct Effects {
    float drive = 0;  // tanh saturation; 0 leaves the signal clean
    float echoDelay = 0, echoFeedback = 0, echoMix = 0;
    float reverbMix = 0, reverbDecay = 1.5f, reverbDamp = 0.4f;
};

enum class RecipeKind { Sound, Music, Voice };

struct ClipRecipe {
    std::string name;
    std::string file;  // where it was read, for messages
    RecipeKind kind = RecipeKind::Sound;
    bool music = false;  // heard on the music volume rather than the effects'
    int64_t samples = 0;
    float gain = 1;
    std::vector<Layer> layers;  // sorted by start
    Effects effects;

    float length() const { return static_cast<float>(samples) / kSampleRate; }
};

const char* RecipeKindName(RecipeKind kind);

}  // namespace engine::synth
