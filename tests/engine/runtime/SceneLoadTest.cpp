/*
 * Checks when a requested scene change takes effect, what survives it and what a load reports.
 * Scenes are built by small functions handed to InstallScenes, and a request changes the open
 * scene only during a later Engine::Tick. Marker components and the scene-loaded listener write to
 * one shared event list, so the order of calls can be compared across objects and the engine. That
 * list is global and has to be cleared before a test relies on it.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "support/CodeScenes.h"

using namespace engine;
using testing_support::InstallScenes;

namespace {

std::vector<std::string> g_events;

struct Marker : Behaviour {
    void Awake() override { g_events.push_back(gameObject->name + ".Awake"); }
    void OnEnable() override { g_events.push_back(gameObject->name + ".OnEnable"); }
    void Start() override { g_events.push_back(gameObject->name + ".Start"); }
    void OnDestroy() override { g_events.push_back(gameObject->name + ".OnDestroy"); }
};

void MakeMarked(const std::string& name) { GameObject::Create(name)->AddComponent<Marker>(); }

class Scenes : public ::testing::Test {
protected:
    // Opens "first" and runs one frame so that the Start of "one" is already past, then clears the
    // events; a test therefore sees only what its own scene change causes.
    void SetUp() override {
        g_events.clear();
        // The position in this list is the build index: "first" is 0 and "second" is 1.
        source = &InstallScenes(engine, {{"first", [] { MakeMarked("one"); }},
                                         {"second", [] { MakeMarked("two"); MakeMarked("three"); }}});
        engine.AddSceneLoadedListener([](Scene& s) { g_events.push_back("loaded " + s.name); });
        ASSERT_TRUE(engine.LoadFirstScene(0));
        Frame();
        g_events.clear();
    }
    void Frame() { engine.Tick(1.0 / 60); }
    Engine engine;
    testing_support::CodeSceneSource* source = nullptr;
};

TEST_F(Scenes, PlainLoadByIndexOrNameReplacesTheSceneAtTheNextFrame) {
    for (bool byName : {false, true}) {
        // The previous pass ended in "second", so each pass has to open "first" again.
        ASSERT_TRUE(engine.LoadFirstScene(0));
        Frame();
        if (byName) SceneManager::LoadScene("second");
        else SceneManager::LoadScene(1);
        // The request alone changes nothing: the old scene and its object stay usable for the rest
        // of the current frame.
        EXPECT_EQ(SceneManager::GetActiveScene().name, "first");
        EXPECT_NE(GameObject::Find("one"), nullptr);
        Frame();
        EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
        EXPECT_EQ(GameObject::Find("one"), nullptr);
        EXPECT_NE(GameObject::Find("three"), nullptr);
    }
}

TEST_F(Scenes, LoadedNotificationComesAfterAwakeAndBeforeStart) {
    SceneManager::LoadScene(1);
    Frame();
    // The old scene is destroyed before anything new wakes. Each new object gets Awake and
    // OnEnable before the next one is made, while both Start calls wait until the listener has
    // been told.
    EXPECT_EQ(g_events, (std::vector<std::string>{"one.OnDestroy", "two.Awake", "two.OnEnable", "three.Awake",
                                                  "three.OnEnable", "loaded second", "two.Start", "three.Start"}));
}

TEST_F(Scenes, PersistentObjectsSurviveAndOthersAreDestroyed) {
    GameObject* kept = GameObject::Create("kept");
    GameObject* child = GameObject::Create("keptChild");
    // Only the parent is marked persistent below; the child must survive, and change scene,
    // through this link alone.
    child->transform->SetParent(kept->transform);
    DontDestroyOnLoad(kept);
    // A Ref tests false once its object is destroyed, whereas a plain pointer kept across the load
    // could not be tested.
    Ref<GameObject> one(GameObject::Find("one"));
    SceneManager::LoadScene(1);
    Frame();
    EXPECT_FALSE(one);
    EXPECT_EQ(GameObject::Find("kept"), kept);
    EXPECT_EQ(GameObject::Find("kept/keptChild"), child);
    EXPECT_EQ(kept->scene(), &engine.persistentScene());
    EXPECT_EQ(child->scene(), &engine.persistentScene());
}

TEST_F(Scenes, AsyncProgressRisesToAtMostNinetyPercentOverTheConfiguredFrames) {
    engine.minLoadFrames = 10;
    // Fewer steps than the frame minimum, so the ten frames decide how long the load takes.
    source->steps = 4;
    auto op = SceneManager::LoadSceneAsync("second");
    std::vector<float> seen;
    int frames = 0;
    // The limit of 100 frames ends the loop should the load never finish.
    while (!op->isDone && frames < 100) {
        Frame();
        frames++;
        // Progress is noted only while the load is unfinished: ten frames give nine values, and
        // the final 1.0 is checked on its own.
        if (!op->isDone) seen.push_back(op->progress);
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(frames, 10);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    ASSERT_EQ(seen.size(), 9u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_LE(seen[i], 0.9f);
        if (i > 0) {
            EXPECT_GE(seen[i], seen[i - 1]);
        }
    }
    EXPECT_GT(seen.back(), seen.front());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
}

TEST_F(Scenes, AsyncLoadWithNoFrameMinimumIsDoneAtOnceAndActivatesNextFrame) {
    engine.minLoadFrames = 0;
    auto op = SceneManager::LoadSceneAsync(1);
    // With no minimum the operation is done before any frame has run, so isDone does not mean that
    // the new scene is open; that still takes a Tick.
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "first");
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
}

TEST_F(Scenes, RefusedOrMissingScenesLeaveTheOpenSceneInPlace) {
    // The new entry gets index 2, so the loop covers a listed scene that cannot be built, an index
    // past the end and a negative one.
    engine.buildList.scenes.push_back({"broken", "broken.json"});  // the source has no builder for it
    for (int index : {2, 7, -1}) {
        auto op = SceneManager::LoadSceneAsync(index);
        Frame();
        Frame();
        EXPECT_TRUE(op->isDone) << index;
        EXPECT_FALSE(op->error.empty()) << index;
        EXPECT_EQ(SceneManager::GetActiveScene().name, "first") << index;
        EXPECT_NE(GameObject::Find("one"), nullptr) << index;
    }
}

}  // namespace

// Loads asked for while another is under way: none cancels another, each finishes in its own time,
// the first one ready changes the scene and every other reports that it did not load.
TEST(OverlappingLoads, TheFirstLoadDoneChangesTheSceneAndTheOthersReportTheyDidNotLoad) {
    struct Request {
        // The request is made just before the Tick of this frame, counted from 0.
        int atFrame;
        bool async;
        std::string scene;  // a build index or a scene name
        bool loads;         // an asynchronous request's operation ends without an error
    };
    struct Case {
        const char* name;
        std::vector<Request> requests;
        std::string open;  // the scene open at the end
        // Counted in completed ticks, so a change during frame 29 gives 30. An asynchronous load
        // asked for at frame 5 with a 30-frame minimum gives 35, and a plain load asked for at
        // frame 10 gives 11.
        int changedAt;     // the frame at which the open scene changed
    };
    // In the plain-load case the asynchronous request of frame 0 would be ready at 30, but the
    // plain one of frame 10 is ready at 11 and wins, so the earlier operation must end with an
    // error. Requests that share a frame are made in the order listed.
    const Case cases[] = {
        {"the same exit entered twice, 15 frames apart",
         {{0, true, "1", true}, {15, true, "1", false}}, "second", 30},
        {"another scene asked for later", {{0, true, "2", true}, {1, true, "1", false}}, "third", 30},
        {"a plain load is done at the next frame", {{0, true, "1", false}, {10, false, "2", false}}, "third", 11},
        {"a plain load asked for first stays first", {{0, false, "2", false}, {0, true, "1", false}}, "third", 1},
        {"a refused scene asked for later", {{0, true, "1", true}, {5, true, "3", false}}, "second", 30},
        {"a refused scene asked for first", {{0, true, "3", false}, {5, true, "1", true}}, "second", 35},
        {"an index outside the build list", {{0, true, "1", true}, {5, true, "9", false}, {6, true, "-1", false}},
         "second", 30},
        {"a name outside the build list", {{0, true, "1", true}, {5, true, "nowhere", false}}, "second", 30},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.minLoadFrames = 30;
        auto& scenes = InstallScenes(engine, {{"first", [] { MakeMarked("one"); }},
                                              {"second", [] { MakeMarked("two"); }},
                                              {"third", [] { MakeMarked("three"); }},
                                              {"broken", [] {}}});
        // The scene keeps its place in the build list at index 3 but has nothing to build it.
        scenes.builders.erase(3);  // refused, like a broken file
        ASSERT_TRUE(engine.LoadFirstScene(0));
        // Plain loads return no operation, so their entries stay null and are skipped in the final
        // checks.
        std::vector<std::shared_ptr<AsyncOperation>> operations(c.requests.size());
        int changedAt = -1;
        // The latest change expected is at 35, so 61 frames also leave room for a losing load to
        // finish and wrongly change the scene again.
        for (int frame = 0; frame <= 60; ++frame) {
            for (size_t i = 0; i < c.requests.size(); ++i) {
                const Request& r = c.requests[i];
                if (r.atFrame != frame) continue;
                // Text that starts with a digit or a minus sign is an index, so "-1" goes to stoi
                // while "nowhere" is passed on as a name.
                const bool byIndex = !r.scene.empty() && (std::isdigit(r.scene[0]) || r.scene[0] == '-');
                if (r.async)
                    operations[i] = byIndex ? SceneManager::LoadSceneAsync(std::stoi(r.scene)) : SceneManager::LoadSceneAsync(r.scene);
                else if (byIndex)
                    SceneManager::LoadScene(std::stoi(r.scene));
                else
                    SceneManager::LoadScene(r.scene);
            }
            engine.Tick(1.0 / 60);
            // Keeps the first change only; a second one would show in the name of the scene open
            // at the end.
            if (changedAt < 0 && SceneManager::GetActiveScene().name != "first") changedAt = frame + 1;
        }
        EXPECT_EQ(SceneManager::GetActiveScene().name, c.open) << c.name;
        EXPECT_EQ(changedAt, c.changedAt) << c.name;
        EXPECT_FALSE(engine.loadPending()) << c.name;
        for (size_t i = 0; i < c.requests.size(); ++i) {
            if (!operations[i]) continue;
            EXPECT_TRUE(operations[i]->isDone) << c.name << ", request " << i;
            EXPECT_EQ(operations[i]->error.empty(), c.requests[i].loads)
                << c.name << ", request " << i << ": " << operations[i]->error;
        }
    }
}
