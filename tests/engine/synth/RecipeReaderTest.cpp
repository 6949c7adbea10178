// A recipe with a fault is refused with one message naming the file, line, clip and field; the
// file's good recipes still load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/synth/RecipeBook.h"
#include "engine/synth/RecipeReader.h"

namespace {

using namespace engine::synth;

// Each case puts one fault in the clip "bad" beside a sound clip "good", so a single file shows
// both that the fault is reported and that it does not spread to its neighbour.
TEST(RecipeReader, AFaultyRecipeIsRefusedByFileLineClipAndField) {
    // The expected text is only part of the message, so a case can check the place, the reason or
    // both without fixing the full wording.
    struct Case {
        const char* recipe;
        const char* says;
    } cases[] = {
        {R"({"layers": [{"wave": "sine", "fre": 3}]})", ":3: clip \"bad\", layers[0].fre: unknown key"},
        {R"({"layers": [{"wave": "saxophone"}]})", "clip \"bad\", layers[0].wave: expected sine, triangle"},
        {R"({"layers": [{"freq": [[0.5, 100], [0.2, 200]]}]})", "layers[0].freq[1]: points must come in time order"},
        {R"({"layers": [{"filter": {"type": "lowpass", "cutoff": 90000}}]})", "layers[0].filter.cutoff: expected a number from 10 to 22050"},
        {R"({"layers": []})", "clip \"bad\", layers: a clip needs at least one layer"},
        {R"({"length": -1, "layers": [{}]})", "clip \"bad\", length: expected a number from 0.01"},
        {R"({"kind": "music", "beats": 4, "instruments": {}, "tracks": [{"instrument": "piano", "notes": []}]})", "tracks[0].instrument: expected the name of one"},
        {R"({"kind": "music", "beats": 4, "instruments": {"i": {}}, "tracks": [{"instrument": "i", "notes": [[0, "H2", 1]]}]})", "tracks[0].notes[0]: expected a note such as"},
        {R"({"kind": "voice"})", "clip \"bad\", syllables: a voice needs"},
        {R"({"reverb": {"mix": 2}, "layers": [{}]})", "clip \"bad\", reverb.mix: expected a number from 0 to 1"},
    };
    auto path = std::filesystem::temp_directory_path() / "recipe_reader_test.json";
    for (const Case& c : cases) {
        std::ofstream(path) << "{\"clips\": {\n  \"good\": {\"layers\": [{\"wave\": \"white\"}]},\n  \"bad\": " << c.recipe << "\n}}";
        auto read = RecipeReader::ReadFile(path.string());
        // Exactly one message: a fault must not set off further complaints about the same clip.
        // This also has to hold before refusals[0] is used.
        ASSERT_EQ(read.refusals.size(), 1u) << c.recipe;
        EXPECT_NE(read.refusals[0].find(path.string()), std::string::npos) << read.refusals[0];
        EXPECT_NE(read.refusals[0].find(c.says), std::string::npos) << read.refusals[0];
        ASSERT_EQ(read.recipes.size(), 1u) << c.recipe;
        EXPECT_EQ(read.recipes[0]->name, "good");
    }
    // Here the fault is in the file's outer shape, with a list where the clips should be, so the
    // single message is about the file and not about a clip.
    std::ofstream(path) << "{\"clips\": [1, 2]}";
    auto read = RecipeReader::ReadFile(path.string());
    ASSERT_EQ(read.refusals.size(), 1u);
    EXPECT_NE(read.refusals[0].find("expected {\"clips\""), std::string::npos) << read.refusals[0];
    std::filesystem::remove(path);
}

// Two files may not make the same clip: the first (in name order) keeps it.
TEST(RecipeBook, AClipMadeTwiceKeepsTheFirstRecipe) {
    auto dir = std::filesystem::temp_directory_path() / "recipe_book_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "a.json") << R"({"clips": {"x": {"length": 1, "layers": [{}]}}})";
    // The second file holds one clip already taken and one new, so the test can tell a refused
    // clip from a refused file: "y" must still load.
    std::ofstream(dir / "b.json") << R"({"clips": {"x": {"length": 2, "layers": [{}]}, "y": {"length": 3, "layers": [{}]}}})";
    auto book = RecipeBook::LoadFolder(dir.string());
    ASSERT_EQ(book->refusals().size(), 1u);
    // The message is filed under the later file, b.json, since that is the one whose clip was
    // dropped.
    EXPECT_NE(book->refusals()[0].find("b.json: clip \"x\": already made by"), std::string::npos) << book->refusals()[0];
    ASSERT_NE(book->Find("x"), nullptr);
    // A length of 1 comes from a.json; 2 would mean the later file had replaced it.
    EXPECT_FLOAT_EQ(book->Find("x")->length(), 1);
    EXPECT_NE(book->Find("y"), nullptr);
    std::filesystem::remove_all(dir);
}

// The book kept for the process is read again as soon as a file's text changes, even to one of
// the same length within the same tick of the file clock.
TEST(RecipeBook, TheKeptBookIsReadAgainWhenARecipeChanges) {
    auto dir = std::filesystem::temp_directory_path() / "recipe_book_kept_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "a.json") << R"({"clips": {"x": {"length": 1, "layers": [{}]}}})";
    auto first = RecipeBook::LoadFolderOnce(dir.string());
    // Compares the books themselves, not their contents: with nothing changed, the second call
    // must hand back the same object.
    EXPECT_EQ(RecipeBook::LoadFolderOnce(dir.string()), first);
    // Changing 1 to 2 leaves the file's size as it was, and the write may fall in the same clock
    // tick, so size and time alone could not reveal it; only the text differs.
    std::ofstream(dir / "a.json") << R"({"clips": {"x": {"length": 2, "layers": [{}]}}})";
    auto changed = RecipeBook::LoadFolderOnce(dir.string());
    ASSERT_NE(changed->Find("x"), nullptr);
    EXPECT_FLOAT_EQ(changed->Find("x")->length(), 2);
    // A file that was not there before must also cause a new read, even though a.json is unchanged
    // since the last call.
    std::ofstream(dir / "b.json") << R"({"clips": {"y": {"length": 3, "layers": [{}]}}})";
    EXPECT_NE(RecipeBook::LoadFolderOnce(dir.string())->Find("y"), nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
