#include <gtest/gtest.h>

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
    void SetUp() override {
        g_events.clear();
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
        ASSERT_TRUE(engine.LoadFirstScene(0));
        Frame();
        if (byName) SceneManager::LoadScene("second");
        else SceneManager::LoadScene(1);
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
    EXPECT_EQ(g_events, (std::vector<std::string>{"one.OnDestroy", "two.Awake", "two.OnEnable", "three.Awake",
                                                  "three.OnEnable", "loaded second", "two.Start", "three.Start"}));
}

TEST_F(Scenes, PersistentObjectsSurviveAndOthersAreDestroyed) {
    GameObject* kept = GameObject::Create("kept");
    GameObject* child = GameObject::Create("keptChild");
    child->transform->SetParent(kept->transform);
    DontDestroyOnLoad(kept);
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
    source->steps = 4;
    auto op = SceneManager::LoadSceneAsync("second");
    std::vector<float> seen;
    int frames = 0;
    while (!op->isDone && frames < 100) {
        Frame();
        frames++;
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
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "first");
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
}

TEST_F(Scenes, RefusedOrMissingScenesLeaveTheOpenSceneInPlace) {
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
