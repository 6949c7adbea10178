#pragma once
// Mono 16-bit PCM WAV files: written for listening to recipes, read back by the audio tests.
#include <string>
#include <vector>

#include "engine/synth/ClipRecipe.h"

namespace engine::synth {

struct WaveFile {
    int channels = 0, rate = 0;
    std::vector<float> samples;  // interleaved, -1..1

    static bool Write(const std::string& path, const std::vector<float>& mono, int rate = kSampleRate);
    // Reads 16-bit PCM or 32-bit float WAV; false with the reason in `error`.
    static bool Read(const std::string& path, WaveFile& out, std::string& error);
};

}  // namespace engine::synth
