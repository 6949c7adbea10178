// The synthesiser: the same recipe always makes the same samples, however the stream is read,
// and a clip is exactly as long as its recipe says.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/synth/ClipStream.h"
#include "engine/synth/RecipeReader.h"

namespace {

using namespace engine::synth;

// Goes through a real file because the reader takes a path, and removes it before any check can
// fail. The message's front() is evaluated only when the check fails, so an empty refusal list is
// never touched. If the name is missing, the test is marked failed and gets a default recipe, so
// callers can dereference the result without a null check.
std::shared_ptr<const ClipRecipe> Recipe(const std::string& clips, const std::string& name) {
    auto path = std::filesystem::temp_directory_path() / ("clip_stream_test_" + name + ".json");
    std::ofstream(path) << "{\"clips\": {" << clips << "}}";
    auto read = RecipeReader::ReadFile(path.string());
    std::filesystem::remove(path);
    EXPECT_TRUE(read.refusals.empty()) << read.refusals.front();
    for (auto& r : read.recipes)
        if (r->name == name) return r;
    ADD_FAILURE() << "no recipe " << name;
    return std::make_shared<ClipRecipe>();
}

// Every stage that keeps state: filters following curves, unison, repeats, formants, drive,
// echo and room.
const char* kBusy = R"("busy": {"length": 1.3, "seed": 5, "drive": 2, "echo": {"delay": 0.11, "feedback": 0.5, "mix": 0.4},
  "reverb": {"mix": 0.3, "decay": 1.2}, "layers": [
    {"wave": "saw", "freq": [[0, 220], [1, 330]], "unison": 3, "detune": 20, "vibrato": {"rate": 5, "depth": 0.3},
     "env": {"attack": 0.01, "decay": 0.8}, "filter": [{"type": "lowpass", "cutoff": [[0, 4000], [0.8, 300]], "q": 2}, {"type": "formant", "vowel": "o"}]},
    {"wave": "crackle", "freq": 300, "at": 0.2, "env": [[0, 0], [0.1, 1], [0.5, 0]], "filter": {"type": "bandpass", "cutoff": 2000}},
    {"wave": "pink", "tremolo": {"rate": 3, "depth": 0.5}, "gain": 0.2, "filter": {"type": "highpass", "cutoff": 1500}},
    {"wave": "square", "freq": 500, "env": {"attack": 0.001, "decay": 0.05}, "repeat": {"count": 5, "every": 0.2, "jitter": 0.05, "pitchJitter": 3}}]})";

TEST(ClipStream, ReadingInBlocksOfAnySizeGivesTheSameSamples) {
    auto recipe = Recipe(kBusy, "busy");
    std::vector<float> whole = ClipStream::Render(*recipe);
    ASSERT_EQ(whole.size(), static_cast<size_t>(std::lround(1.3 * kSampleRate)));
    // Blocks of one and 37 samples split the stream at awkward places, so any filter, echo or
    // noise state lost between two reads would show up as a different sample.
    for (size_t block : {1u, 37u, 4096u, 100000u}) {
        ClipStream stream(recipe);
        // Read returns how many samples it wrote and zero at the end, which stops the loop. The
        // last block may be short, so only its first n samples are kept.
        std::vector<float> pieces, buffer(block);
        while (size_t n = stream.Read(buffer.data(), block)) pieces.insert(pieces.end(), buffer.begin(), buffer.begin() + n);
        EXPECT_EQ(pieces, whole) << "blocks of " << block;
    }
    ClipStream again(recipe);
    std::vector<float> first(5000), second(5000);
    again.Read(first.data(), first.size());
    // Rewinding must also restore the filters, the echo and the random numbers; moving only the
    // position back would change the second run.
    again.Rewind();
    again.Read(second.data(), second.size());
    EXPECT_EQ(first, second) << "a rewound stream starts over with the same samples";
    // Two silent renders would also be equal, so the sum of squares makes sure there is something
    // to compare.
    double energy = 0;
    for (float x : whole) energy += x * x;
    EXPECT_GT(energy, 100.0) << "it sounds";
}

// The clip's length, which the game reads as clip.length, from each kind of recipe.
TEST(ClipStream, EachKindOfRecipeKnowsItsLength) {
    // A given length wins over the layers. Without one, a layer starting at 0.5 s whose envelope
    // ends at 0.25 s gives 0.75 s, and 10 beats at 120 a minute give 5 s. For the voice, the
    // fourth syllable starts at 0.05 + 3 * 0.25 = 0.8 s, and 0.2625 s and 0.04 s more make 1.1025
    // s.
    struct Case {
        const char* recipe;
        double seconds;
    } cases[] = {
        {R"("c": {"length": 0.32, "layers": [{"wave": "white", "env": {"decay": 2}}]})", 0.32},
        {R"("c": {"layers": [{"wave": "white", "at": 0.5, "env": [[0, 0], [0.1, 1], [0.25, 0]]}]})", 0.75},
        {R"("c": {"kind": "music", "tempo": 120, "beats": 10, "instruments": {"i": {}}, "tracks": [{"instrument": "i", "notes": [[0, "A4", 1]]}]})", 5},
        {R"("c": {"kind": "voice", "syllables": "a b c d", "rate": 4, "at": 0.05, "layers": []})", 0.05 + 3 * 0.25 + 0.25 * 1.05 + 0.04},
    };
    for (const Case& c : cases) {
        auto recipe = Recipe(c.recipe, "c");
        // A length is a whole number of samples, so it may differ from the exact seconds by up to
        // one sample.
        EXPECT_NEAR(recipe->length(), c.seconds, 1.0 / kSampleRate + 1e-5) << c.recipe;
        EXPECT_EQ(static_cast<int64_t>(ClipStream::Render(*recipe).size()), recipe->samples) << c.recipe;
    }
}

}  // namespace
