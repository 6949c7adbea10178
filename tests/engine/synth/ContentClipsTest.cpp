// The game's own sound: every clip the content names is made by a recipe, every recipe builds
// into a clip that sounds and stays in range, and a scene's clip takes its recipe's length.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/data/JsonSceneSource.h"
#include "engine/data/SceneFile.h"
#include "engine/present/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/synth/ClipStream.h"
#include "engine/synth/RecipeBook.h"

namespace {

using namespace engine;
using namespace engine::synth;

// GAME_CONTENT is a macro that must be defined when this is compiled.
const std::filesystem::path kContent = GAME_CONTENT;

// Loaded on the first call and shared by all the tests here, including the listing of test names.
const RecipeBook& GameRecipes() {
    static auto book = RecipeBook::LoadFolder((kContent / "audio").string());
    return *book;
}

// A clip is written {"name": ..., "length": ...} wherever a field holds one.
void CollectClips(const JsonValue& v, const std::string& file, std::set<std::pair<std::string, std::string>>& out) {
    if (v.IsObject()) {
        // Both keys and nothing else must be present, so an object with a name and further fields,
        // such as a scene object, is not taken for a clip. Its members are still searched, since
        // clips sit deep inside components.
        const JsonValue *name = v.Find("name"), *length = v.Find("length");
        // The file is part of the entry, so a clip used twice in one file counts once, and one
        // used in two files counts twice and is reported for each.
        if (v.size() == 2 && name && length && name->IsText()) out.insert({std::string(name->Text()), file});
        for (const JsonMember& m : v.Members()) CollectClips(m.value, file, out);
    } else if (v.IsList()) {
        for (const JsonValue& e : v.Elements()) CollectClips(e, file, out);
    }
}

TEST(ContentClips, EveryClipTheContentNamesHasARecipe) {
    EXPECT_TRUE(GameRecipes().refusals().empty()) << GameRecipes().refusals().front();
    std::set<std::pair<std::string, std::string>> clips;
    for (const char* folder : {"scenes", "prefabs"})
        for (const auto& entry : std::filesystem::directory_iterator(kContent / folder))
            if (entry.path().extension() == ".json") {
                auto file = SceneFile::Read(entry.path());
                CollectClips(file->root(), entry.path().filename().string(), clips);
            }
    // Guards against passing on nothing: if the clips were written in another shape, the set would
    // be empty and the loop below would check no names.
    ASSERT_GT(clips.size(), 50u) << "the content's clips were found";
    for (const auto& [name, file] : clips) EXPECT_NE(GameRecipes().Find(name), nullptr) << file << " names \"" << name << "\"";
}

// The parameter is a recipe's name, so each recipe passes or fails as a test of its own.
class EveryRecipe : public ::testing::TestWithParam<std::string> {};

// Streamed in blocks as play streams it: every sample finite and in range, and the clip heard.
TEST_P(EveryRecipe, BuildsIntoAClipThatSounds) {
    auto recipe = GameRecipes().Share(GetParam());
    ASSERT_NE(recipe, nullptr);
    ClipStream stream(recipe);
    std::vector<float> block(8192);
    int64_t total = 0;
    double energy = 0;
    float peak = 0;
    while (size_t n = stream.Read(block.data(), block.size())) {
        for (size_t i = 0; i < n; ++i) {
            // Checked before the peak, because std::max(peak, NaN) returns peak and would hide a
            // NaN. The assertion stops at the first bad sample and gives its position in the whole
            // clip.
            ASSERT_TRUE(std::isfinite(block[i])) << "sample " << total + static_cast<int64_t>(i);
            peak = std::max(peak, std::abs(block[i]));
            energy += block[i] * block[i];
        }
        total += static_cast<int64_t>(n);
    }
    EXPECT_EQ(total, recipe->samples);
    EXPECT_LE(peak, 1.0f);
    // The root mean square does not depend on the clip's length, so one threshold serves short and
    // long clips. An empty clip gives 0 / 0, which is NaN, and fails the comparison too.
    double rms = std::sqrt(energy / static_cast<double>(total));
    EXPECT_GT(rms, 0.003) << "heard at all";
}

// Called while gtest registers its tests, before any test body runs, so the recipes are loaded
// even when other tests are selected.
std::vector<std::string> RecipeNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : GameRecipes().all()) names.push_back(name);
    return names;
}
// The recipe's name becomes the end of the test's name. gtest accepts only letters, digits and
// underscores there and needs each name to be unique, so a recipe name with a space or a hyphen
// would break the registration.
INSTANTIATE_TEST_SUITE_P(Game, EveryRecipe, ::testing::ValuesIn(RecipeNames()),
                         [](const auto& info) { return info.param; });

// The scene says 5 s, the recipe makes 0.75 s: the game reads 0.75. A clip without a recipe keeps
// the scene's length.
TEST(ContentClips, ASceneClipTakesItsRecipesLength) {
    auto dir = std::filesystem::temp_directory_path() / "content_clips_test";
    // Clears what an interrupted run may have left, so only the recipe written below can be found.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "audio");
    // Only "knock" gets a recipe; "unmade" is the control that shows a scene's length is otherwise
    // left alone. The audio folder sits beside scenes, under the folder handed to the scene
    // source.
    std::ofstream(dir / "audio" / "a.json") << R"({"clips": {"knock": {"length": 0.75, "layers": [{"wave": "white"}]}}})";
    std::ofstream(dir / "build.json") << R"({"scenes": [{"name": "s", "file": "scenes/s.json"}]})";
    std::ofstream(dir / "scenes" / "s.json") << R"({"objects": [
      {"id": 1, "name": "Door", "components": [{"type": "AudioSource", "fields": {"clip": {"name": "knock", "length": 5}, "playOnAwake": false}}]},
      {"id": 2, "name": "Wind", "components": [{"type": "AudioSource", "fields": {"clip": {"name": "unmade", "length": 5}, "playOnAwake": false}}]}]})";
    Engine e;
    // LoadFirstScene(0) takes its scene from this list, so the entry must be added before the
    // load.
    e.buildList.scenes.push_back({"s", "scenes/s.json"});
    e.SetSceneSource(std::make_unique<JsonSceneSource>(dir));
    ASSERT_TRUE(e.LoadFirstScene(0));
    EXPECT_FLOAT_EQ(GameObject::Find("Door")->GetComponent<AudioSource>()->clip.length, 0.75f);
    EXPECT_FLOAT_EQ(GameObject::Find("Wind")->GetComponent<AudioSource>()->clip.length, 5.0f);
    std::filesystem::remove_all(dir);
}

}  // namespace
