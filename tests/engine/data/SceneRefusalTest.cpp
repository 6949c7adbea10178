/*
 * Loads deliberately broken scenes and holds the engine to two promises: the refusal has exactly
 * the expected text, and the scene that was open stays open. A table pairs each scene's build list
 * name with its message, and a helper turns the table's short form into the full text with real
 * paths. One test runs the whole table through immediate loads on a single engine, so each row
 * starts from the state the previous refusal left behind. The other takes the table's last row
 * through an asynchronous load, where the message arrives on the operation.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Each broken file of the test content, and the one message it must give: file, line, object,
// field, what is wrong. Paths are relative to the content folder.
struct Refusal {
    // The name in the build list, not a file path; it is looked up to get the index to load.
    const char* scene;
    // Compared as a whole, so a change to the wording or to a line number in the content file
    // fails the row. The leading path is written without '@', since Expected puts the folder in
    // front of it.
    const char* message;
};

// The file named is the one where the fault is written, which need not be the scene:
// broken_prefab_loop is reported in loop_b.json, while a bad override is reported in the scene
// that holds it. An id such as 8/2 means object 2 inside the prefab instance 8. Keep
// broken_prefab_field last, because the asynchronous test picks its message by position; add new
// rows above it.
const Refusal kRefusals[] = {
    {"not_built", "build.json:19: scene 4 \"not_built\" is not built yet: the build list gives it no file"},
    {"absent", "build.json:24: scene 5 \"absent\" is not built yet: there is no file @/scenes/absent.json"},
    {"broken_syntax", "scenes/broken/syntax.json:4: not valid JSON: expected ',' or ']' after an element, found '{'"},
    {"broken_repeated_field", "scenes/broken/repeated_field.json:9: not valid JSON: the name \"count\" is given twice in one object"},
    {"broken_unknown_type", "scenes/broken/unknown_type.json:7: object 2 \"Ball\", components[1].type: unknown component type \"Bouncer\""},
    {"broken_abstract_type", "scenes/broken/abstract_type.json:3: object 1 \"Ghost\", components[0].type: Behaviour cannot be added to an object: it is abstract"},
    {"broken_unknown_field", "scenes/broken/unknown_field.json:9: object 4 \"Box\", ProbeTarget.colour: unknown field"},
    {"broken_unknown_key", "scenes/broken/unknown_key.json:3: object 1, nmae: unknown key"},
    {"broken_unknown_method", "scenes/broken/unknown_method.json:7: object 2 \"Handle\", ValueProbe.onPoke[1].method: ProbeTarget has no method \"Open\""},
    {"broken_argument_kind", "scenes/broken/argument_kind.json:7: object 2 \"Handle\", ValueProbe.onPoke[0].argument: ProbeTarget.SetCount takes int, not text \"three\""},
    {"broken_binding_component", "scenes/broken/binding_component.json:5: object 2 \"Bell\", ValueProbe.onPoke[0].component: the binding's target 1 has no ProbeTarget"},
    {"broken_missing_reference", "scenes/broken/missing_reference.json:5: object 2 \"Key\", ValueProbe.friends[1]: missing reference: no object with id 7"},
    {"broken_wrong_reference", "scenes/broken/wrong_reference.json:5: object 2 \"Key\", ValueProbe.target: wrongly typed reference: object 1 has no ProbeTarget"},
    {"broken_wrong_value", "scenes/broken/wrong_value.json:4: object 1 \"Lamp\", ValueProbe.ratio: expected a number, not text \"bright\""},
    {"broken_clip", "scenes/broken/clip.json:4: object 1 \"Radio\", ValueProbe.clips[1]: a clip needs both \"name\" and \"length\" (seconds)"},
    {"broken_mesh_kind", "scenes/broken/mesh_kind.json:4: object 1 \"Teapot\", Renderer.mesh: expected one of \"\", terrain, water, palm, plant, rock, raft, pier, lighthouse, car, lamp, tunnel, human, seal, boss, diner, not text \"teapot\""},
    {"broken_light_type", "scenes/broken/light_type.json:4: object 1 \"Torch\", Light.type: expected one of Directional, Point, Spot, not text \"Area\""},
    {"broken_enabled_kind", "scenes/broken/enabled_kind.json:3: object 1 \"Fan\", ProbeTarget.enabled: expected true or false, not text \"yes\""},
    {"broken_layer", "scenes/broken/layer.json:3: object 1 \"Floor\", layer: a layer is from 0 to 31"},
    {"broken_duplicate_id", "scenes/broken/duplicate_id.json:5: object 1 \"Chair\", id: duplicate id 1: object \"Lamp\" has it too"},
    {"broken_missing_parent", "scenes/broken/missing_parent.json:3: object 1 \"Roof\", parent: missing parent: no object with id 5"},
    {"broken_parent_loop", "scenes/broken/parent_loop.json:3: object 1 \"Egg\", parent: the parents form a loop"},
    {"broken_missing_prefab", "scenes/broken/missing_prefab.json:4: object 2 \"Wardrobe\", prefab: broken prefab: no file @/prefabs/wardrobe.json"},
    {"broken_override_unknown", "scenes/broken/override_unknown.json:5: object 3, overrides.9: broken prefab: \"crate\" has no object with id 9"},
    {"broken_override_field", "scenes/broken/override_field.json:4: object 8/2 \"Lid\", ProbeTarget.count: expected a whole number, not number 1.5"},
    {"broken_prefab_loop", "prefabs/broken/loop_b.json:4: object 2, prefab: broken prefab: \"broken/loop_a\" contains itself (broken/loop_a > broken/loop_b > broken/loop_a)"},
    {"broken_two_roots", "scenes/broken/two_roots.json:3: object 1 \"Pair\", prefab: broken prefab: \"broken/two_roots\" has 2 root objects; a prefab has exactly one"},
    {"broken_float_range", "scenes/broken/float_range.json:4: object 1 \"Lamp\", ValueProbe.ratio: expected a number within the range of a float (3.4e38 either way), not number 1e+39"},
    {"broken_vector_range", "scenes/broken/vector_range.json:5: object 1 \"Lamp\", ValueProbe.point[1]: expected a number within the range of a float (3.4e38 either way), not number -3.5e+38"},
    {"broken_prefab_field", "prefabs/broken/bad_field.json:5: object 2 \"Book\", ValueProbe.point: expected [x, y, z], not a list"},
};

std::string Expected(const char* message) {
    // '@' stands for the content folder inside a message.
    const std::string dir = testing_support::TestContentDir().generic_string();
    std::string text = dir + "/" + message;
    // Replaces one '@' a round until none is left. With the folder at /c, "build.json:24: ... no
    // file @/scenes/absent.json" becomes "/c/build.json:24: ... no file /c/scenes/absent.json".
    for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, dir);
    return text;
}

TEST(SceneRefusal, EachBrokenFileGivesOneMessageAndTheEngineStaysInItsScene) {
    Engine e;
    testing_support::TestContent content(e);
    // This scene is the one every refusal must leave untouched; its two objects are counted after
    // each row.
    ASSERT_TRUE(e.LoadFirstScene(content.Index("async_target")));
    e.Tick(1.0 / 60);
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.scene);
        const int index = content.Index(r.scene);
        // A negative index ends the test here, so a row whose name cannot be found is not mistaken
        // for a refused load.
        ASSERT_GE(index, 0);
        // Both records are emptied for each row, so the count of one and the last log entry below
        // can only come from this row's load.
        content.refusals.clear();
        Debug::ClearHistory();
        SceneManager::LoadScene(index);
        // The outcome is examined only after this tick, which gives the requested load a frame to
        // run in.
        e.Tick(1.0 / 60);

        ASSERT_EQ(content.refusals.size(), 1u);
        EXPECT_EQ(content.refusals[0], Expected(r.message));
        // Guards the back() calls below, which are undefined on an empty history.
        ASSERT_FALSE(Debug::History().empty());
        // The refusal handed to the test and the one in the log must be the same text, logged as
        // an error.
        EXPECT_EQ(Debug::History().back().text, content.refusals[0]);
        EXPECT_EQ(Debug::History().back().level, LogLevel::Error);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "async_target");
        // The scene's name alone would not reveal a half-built load. Two objects in all means
        // nothing of the refused scene was left over, and finding Arrived/Second shows that the
        // old hierarchy is still whole.
        EXPECT_EQ(e.AllObjects().size(), 2u);
        EXPECT_NE(GameObject::Find("Arrived/Second"), nullptr);
    }
}

TEST(SceneRefusal, AnAsynchronousLoadOfABrokenFileEndsWithItsMessage) {
    Engine e;
    testing_support::TestContent content(e);
    // The same number bounds the loop below, so a refused load must end within the minimum length
    // set for a load.
    e.minLoadFrames = 5;
    ASSERT_TRUE(e.LoadFirstScene(content.Index("async_target")));
    auto op = SceneManager::LoadSceneAsync("broken_prefab_field");
    for (int i = 0; i < 5 && !op->isDone; ++i) e.Tick(1.0 / 60);
    // A refused load still counts as done; code waiting on isDone gets out of its loop and has to
    // read error to learn that the scene did not change.
    EXPECT_TRUE(op->isDone);
    // Takes the last row by position, which matches the scene loaded above only while
    // broken_prefab_field ends the table.
    EXPECT_EQ(op->error, Expected(kRefusals[std::size(kRefusals) - 1].message));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "async_target");
}

}  // namespace
