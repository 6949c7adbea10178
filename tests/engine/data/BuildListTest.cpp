/*
 * Tests the build list, which gives scenes their index. One test reads the real content folder,
 * compares the names by position and has the scene source check the scenes that name a file. The
 * other writes small faulty lists to a temporary folder and expects each to be refused with the
 * file, the line and the reason.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/data/SceneError.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

const std::filesystem::path kContent = (std::filesystem::path(TESTS_SOURCE_DIR) / "../content").lexically_normal();

// The game's code names scenes by these indices; the order is the content plan's.
const char* const kSceneNames[] = {
    "startup", "menu_check", "main_menu", "arrival", "coconut_beach", "raft_cutscene", "jungle_path",
    "road_cutscene", "mannys", "food_menu", "burger", "nuggies", "night_street", "frond_jungle",
    "frond_cutscene", "playplace", "shore_card", "shore_path", "seal_shore", "death", "seal_cutscene",
    "tournament_results", "lighthouse", "cave", "bad_ending", "good_ending", "boss_intro", "boss_arena",
    "tyler_escape", "caught_card", "escape_end", "boss_defeat", "boss_victory", "fishing", "credits_good",
    "bad_credits_cutscene", "fish_ending", "credits_bad", "main_menu_night", "Home", "1",
};

TEST(GameBuildList, NamesEverySceneInBuildOrderAndEveryBuiltSceneLoads) {
    BuildList list = BuildListFile::Read(kContent);
    // Has to stop the test on a mismatch, as the loop below indexes kSceneNames by the list's
    // size.
    ASSERT_EQ(list.scenes.size(), std::size(kSceneNames));
    for (size_t i = 0; i < list.scenes.size(); ++i) EXPECT_EQ(list.scenes[i].name, kSceneNames[i]) << i;

    Engine e;
    JsonSceneSource source(kContent);
    for (size_t i = 0; i < list.scenes.size(); ++i) {
        // A scene may be listed without a file; it keeps its index but there is nothing to load.
        if (list.scenes[i].file.empty()) continue;
        // Check answers with a message, and an empty one means that the scene has no fault.
        EXPECT_EQ(source.Check(static_cast<int>(i), list.scenes[i]), "");
    }
}

TEST(GameBuildList, AFaultyBuildListIsRefusedWithItsLine) {
    struct Case {
        const char* text;
        // The part after the file's path: the line, then the scene counted from 0, so the second
        // scene is "scene 1".
        const char* message;
    };
    const Case cases[] = {
        {R"({"scenes": [{"name": "a"}, {"name": "a"}]})", ":1: scene 1, name: the name \"a\" is used twice"},
        {"{\"scenes\": [\n  {\"name\": \"a\"},\n  {\"file\": \"x.json\"}\n]}", ":3: scene 1, name: every scene needs a name"},
        {"{\"scenes\": [\n  {\"name\": \"a\", \"path\": \"x\"}\n]}", ":2: scene 0, path: unknown key"},
        {R"({"levels": []})", ":1: scenes: the build list is {\"scenes\": [...]}"},
    };
    const auto dir = std::filesystem::temp_directory_path() / "build_list_faults";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Read opens it.
        std::ofstream(dir / "build.json") << c.text;
        try {
            BuildListFile::Read(dir);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const SceneError& e) {
            EXPECT_EQ(e.what(), (dir / "build.json").generic_string() + c.message);
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
