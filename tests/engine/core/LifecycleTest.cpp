/*
 * Pins down which lifecycle calls a behaviour gets and in what order. Probes append their object's
 * name and the call to one shared log, and the tests create, hide, disable or destroy objects, run
 * frames by hand and compare the whole log with the expected list. As the comparison is exact, a
 * call too many fails a test just as a missing one does. Tests clear the log midway to leave out
 * calls they don't care about.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// Shared by all tests in this program, since the behaviours have no link to the fixture; SetUp
// empties it so that no test sees what an earlier one left.
std::vector<std::string> g_calls;

struct Probe : Behaviour {
    // Virtual so that two probes on one object can write different names.
    virtual std::string id() const { return gameObject->name; }
    void Awake() override { g_calls.push_back(id() + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id() + ".OnEnable"); }
    void Start() override { g_calls.push_back(id() + ".Start"); }
    void Update() override { g_calls.push_back(id() + ".Update"); }
    void OnDisable() override { g_calls.push_back(id() + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id() + ".OnDestroy"); }
};

// A second probe on the same object, told apart by its name.
struct SecondProbe : Probe {
    std::string id() const override { return gameObject->name + "2"; }
};

// Destroys its own object while it wakes.
struct SelfDestroyer : Behaviour {
    void Awake() override { Destroy(gameObject); }
    void Start() override { g_calls.push_back("SelfDestroyer.Start"); }
    void Update() override { g_calls.push_back("SelfDestroyer.Update"); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // The parent and the active state are set before the component is added. With the reverse
    // order an object meant to be inactive would already have logged Awake and OnEnable.
    Probe* Make(const std::string& id, GameObject* parent = nullptr, bool active = true) {
        GameObject* o = GameObject::Create(id);
        if (parent) o->transform->SetParent(parent->transform);
        if (!active) o->SetActive(false);
        auto* p = o->AddComponent<Probe>();

        return p;
    }
    void Frame() { engine.Tick(1.0 / 60); }
    Engine engine;
};

TEST_F(Lifecycle, AwakeThenOnEnableAtCreationStartBeforeFirstUpdate) {
    Make("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenFirstActivated) {
    Probe* p = Make("a", nullptr, false);
    Frame();
    EXPECT_TRUE(g_calls.empty());
    p->gameObject->SetActive(true);
    Frame();
    p->gameObject->SetActive(false);
    p->gameObject->SetActive(true);
    // The second activation brings OnEnable again but no second Awake. Start is not repeated
    // either, though no frame follows here that could show it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable",
                                                 "a.OnEnable"}));
}

TEST_F(Lifecycle, HidingAParentDisablesChildrenAndShowingRestoresThem) {
    Probe* parent = Make("parent");
    Probe* child = Make("child", parent->gameObject);
    g_calls.clear();
    parent->gameObject->SetActive(false);
    EXPECT_FALSE(child->gameObject->activeInHierarchy());
    EXPECT_TRUE(child->gameObject->activeSelf());
    Frame();
    parent->gameObject->SetActive(true);
    // The frame run while hidden adds nothing. No Start appears because no frame has run since the
    // objects were shown again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnEnable",
                                                 "child.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoCallsAndStartsWhenEnabled) {
    GameObject* o = GameObject::Create("a");
    auto* p = o->AddComponent<Probe>();
    p->enabled = false;
    // The call comes at the assignment itself, without waiting for a frame.
    EXPECT_EQ(g_calls.back(), "a.OnDisable");
    g_calls.clear();
    Frame();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    g_calls.clear();
    // Start is still due here, because the probe was disabled before its first frame; it comes in
    // the next frame, ahead of Update.
    p->enabled = true;
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update"}));
}

// After Destroy the object still gets one more Update in the coming frame and goes at its end.
// After DestroyImmediate both closing calls are already logged, and the frame adds nothing.
TEST_F(Lifecycle, DestroyWaitsForTheFrameEndDestroyImmediateDoesNot) {
    struct Case {
        bool immediate;
        std::vector<std::string> expected;
    } cases[] = {
        {false, {"a.Update", "a.OnDisable", "a.OnDestroy"}},
        {true, {"a.OnDisable", "a.OnDestroy"}},
    };
    for (const auto& c : cases) {
        Probe* p = Make("a");
        Frame();
        g_calls.clear();
        // The raw pointer p can't be used once the object is gone, so the checks go through
        // handles taken beforehand, which turn false when their target is destroyed.
        Ref<GameObject> handle(p->gameObject);
        Ref<Probe> component(p);
        if (c.immediate) DestroyImmediate(p->gameObject);
        else Destroy(p->gameObject);
        EXPECT_EQ(static_cast<bool>(handle), !c.immediate) << "immediate=" << c.immediate;
        Frame();
        EXPECT_EQ(g_calls, c.expected) << "immediate=" << c.immediate;
        EXPECT_FALSE(handle);
        EXPECT_FALSE(component);
    }
}

TEST_F(Lifecycle, ObjectDestroyedInAwakeNeverStarts) {
    GameObject* o = GameObject::Create("doomed");
    o->AddComponent<SelfDestroyer>();
    // The object can still be referred to here, though Awake has already asked for its
    // destruction, because Destroy leaves it in place until a frame ends.
    Ref<GameObject> handle(o);
    Frame();
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Lifecycle, ObjectsAddedDuringUpdateActFromTheNextFrame) {
    struct Spawner : Behaviour {
        int spawned = 0;
        void Update() override {
            // Spawns in the first Update alone; otherwise the second frame would log another
            // "late" waking up.
            if (spawned++ == 0) {
                GameObject::Create("late")->AddComponent<Probe>();
            }
        }
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(Lifecycle, UpdatesRunInSceneOrder) {
    Make("b");
    Probe* a = Make("a");
    a->gameObject->AddComponent<SecondProbe>();
    Frame();
    g_calls.clear();
    Frame();
    // "b" comes before "a", so creation order counts and not the name; on one object the component
    // added first is updated first.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Update", "a.Update", "a2.Update"}));
}

}  // namespace
