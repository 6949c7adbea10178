/*
 * Checks both directions of the talk between the game and its host. Requests go through the host
 * last installed, and Call returns whether it was taken. Answers are posted as an object name and
 * a method name, wait in a queue, and reach the named object's registered methods during the next
 * Engine::Tick. The installed host is reached through a static call and would outlive a test, so
 * the fixture removes it at teardown.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HostActivity.h"
#include "engine/runtime/RecordingHostActivity.h"

using namespace engine;

namespace host_activity_test {

// Kept outside the component because Drop destroys its own object, and a count held in the member
// would go with it.
int g_drops = 0;

struct Listener : Behaviour {
    std::vector<std::string> heard;
    void Done() { heard.push_back(gameObject->name + ".Done"); }
    void Drop() {
        ++g_drops;
        DestroyImmediate(gameObject);
    }
};
struct OtherListener : Behaviour {
    int calls = 0;
    void Done() { ++calls; }
};

// A posted call names its method by string, so these registered names are what it can find;
// "NoSuchMethod" below matches none of them.
REGISTER_COMPONENT(Listener, Behaviour) { type.Method("Done", &Listener::Done).Method("Drop", &Listener::Drop); }
REGISTER_COMPONENT(OtherListener, Behaviour) { type.Method("Done", &OtherListener::Done); }

class Host : public ::testing::Test {
protected:
    void TearDown() override { HostActivity::Install(nullptr); }
    Engine engine;
};

TEST_F(Host, WithoutAHostEveryRequestFails) {
    for (const char* method : {"ShowAnything", "", "首页"}) EXPECT_FALSE(HostActivity::Current().Call(method));
    auto recording = std::make_unique<RecordingHostActivity>();
    HostActivity::Install(std::move(recording));
    EXPECT_TRUE(HostActivity::Current().Call("x"));
    HostActivity::Install(nullptr);
    EXPECT_FALSE(HostActivity::Current().Call("x"));
}

TEST_F(Host, RecordingKeepsRequestsInOrder) {
    auto owned = std::make_unique<RecordingHostActivity>();
    // The reference is taken before the pointer is moved into Install, and stays usable only while
    // this host remains installed.
    RecordingHostActivity& host = *owned;
    HostActivity::Install(std::move(owned));
    for (const char* method : {"b", "a", "b"}) HostActivity::Current().Call(method);
    EXPECT_EQ(host.requests, (std::vector<std::string>{"b", "a", "b"}));
}

// The host answers at the start of the next frame, on the game's thread, and reaches every
// component of the named object that has the method.
TEST_F(Host, CallBackReachesTheNamedObjectAtTheNextFrame) {
    GameObject* target = GameObject::Create("target");
    auto* listener = target->AddComponent<Listener>();
    auto* other = target->AddComponent<OtherListener>();
    auto* bystander = GameObject::Create("bystander")->AddComponent<Listener>();
    RecordingHostActivity host;
    host.CallBack("target", "Done");
    EXPECT_TRUE(listener->heard.empty());
    engine.Tick(0.1);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"target.Done"}));
    EXPECT_EQ(other->calls, 1);
    EXPECT_TRUE(bystander->heard.empty());
    // A second frame shows that an answer is delivered once and then leaves the queue.
    engine.Tick(0.1);
    EXPECT_EQ(other->calls, 1);
}

TEST_F(Host, CallBacksNobodyAnswersAreDropped) {
    GameObject* target = GameObject::Create("target");
    auto* listener = target->AddComponent<Listener>();
    GameObject::Create("hidden")->AddComponent<Listener>()->gameObject->SetActive(false);
    struct Case {
        const char* object;
        const char* method;
    } cases[] = {{"nobody", "Done"}, {"target", "NoSuchMethod"}, {"hidden", "Done"}, {"", ""}};
    for (const auto& c : cases) HostActivity::Post(c.object, c.method);
    engine.Tick(0.1);
    EXPECT_TRUE(listener->heard.empty());
    // A post that can be delivered follows the ones that could not; a count of exactly one shows
    // that they neither blocked the queue nor arrived late.
    HostActivity::Post("target", "Done");
    engine.Tick(0.1);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(Host, ANewRunHearsNothingPostedForTheLast) {
    // The post must come before the second engine is built: the name and method would match the
    // new object, so only the start of a new run can have discarded it.
    HostActivity::Post("target", "Done");
    Engine next;
    auto* listener = GameObject::Create("target")->AddComponent<Listener>();
    next.Tick(0.1);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(Host, PostedFromOtherThreadsAllArrive) {
    auto* listener = GameObject::Create("target")->AddComponent<Listener>();
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] {
            for (int k = 0; k < 50; ++k) HostActivity::Post("target", "Done");
        });
    // Joining first puts all 4 x 50 = 200 posts in the queue before the frame, so a single Tick
    // has to deliver every one.
    for (auto& t : threads) t.join();
    engine.Tick(0.1);
    EXPECT_EQ(listener->heard.size(), 200u);
}

// The first receiver destroys the object; the second must not be called on a dead component.
TEST_F(Host, ACallBackMayDestroyItsObject) {
    GameObject* target = GameObject::Create("target");
    target->AddComponent<Listener>();
    target->AddComponent<Listener>();
    g_drops = 0;
    HostActivity::Post("target", "Drop");
    HostActivity::Post("target", "Done");
    engine.Tick(0.1);
    // Both components have Drop, yet the count is 1, because the first call destroyed the object
    // they share. The later "Done" then finds no object of that name.
    EXPECT_EQ(g_drops, 1);
    EXPECT_EQ(GameObject::Find("target"), nullptr);
}

}  // namespace host_activity_test
