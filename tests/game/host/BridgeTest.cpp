#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Application.h"
#include "game/host/ADSS.h"
#include "game/host/ShowAD.h"
#include "HostScreens.h"
#include "support/CodeScenes.h"

using namespace engine;
using game::ADSS;

namespace host_test {

struct Ticker : Behaviour {
    int frames = 0;
    void Update() override { ++frames; }
};
REGISTER_COMPONENT(Ticker, Behaviour) {}

using Bridge = HostScreens;

TEST_F(Bridge, MadeOnFirstUseAndKeptAcrossScenes) {
    testing_support::InstallScenes(engine, {{"a", [] {}}, {"b", [] {}}});
    ASSERT_TRUE(engine.LoadFirstScene(0));
    EXPECT_EQ(FindObjectOfType<ADSS>(), nullptr);
    ADSS& bridge = ADSS::Ins();
    EXPECT_EQ(bridge.gameObject->name, "ADSS");
    EXPECT_EQ(&ADSS::Ins(), &bridge);
    SceneManager::LoadScene("b");
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "b");
    EXPECT_EQ(&ADSS::Ins(), &bridge);
    EXPECT_EQ(FindObjectsOfType<ADSS>().size(), 1u);
}

TEST_F(Bridge, ABridgeAlreadyInTheSceneIsUsed) {
    auto* placed = GameObject::Create("services")->AddComponent<ADSS>();
    EXPECT_EQ(&ADSS::Ins(), placed);
    EXPECT_EQ(GameObject::Find("ADSS"), nullptr);
}

// Called by name, as scene wiring does; each sends its request, or none.
TEST_F(Bridge, EveryRequestIsSentByItsName) {
    auto* screen = GameObject::Create("screen")->AddComponent<game::ShowAD>();
    struct Case {
        Component* target;
        const char* method;
        Argument argument;
        std::vector<std::string> sent;
    } cases[] = {
        {&ADSS::Ins(), "ShowAD", std::string("AnyRequest"), {"AnyRequest"}},
        {&ADSS::Ins(), "ShowCustomAd", {}, {"ShowAD_YS"}},
        {&ADSS::Ins(), "ShowAD_JL", {}, {"ShowAD_JL"}},
        {&ADSS::Ins(), "ShowRewardVideoAd", {}, {"ShowAD_JL"}},
        {&ADSS::Ins(), "ShowAD_Panel", {}, {"ShowAD_Panel"}},
        {&ADSS::Ins(), "ShowTestJL", {}, {"ShowTestJL"}},
        {&ADSS::Ins(), "GameExit", {}, {"GameExit"}},
        {&ADSS::Ins(), "CleanPackageData", {}, {"CleanPackageData"}},
        {&ADSS::Ins(), "RVCallBack", {}, {}},
        {screen, "ShowYS", {}, {"ShowAD_YS"}},
        {screen, "ShowCustomAd", {}, {"ShowAD_YS"}},
        {screen, "Show_JL", {}, {"ShowAD_JL"}},
        {screen, "CleanPackageData", {}, {"CleanPackageData"}},
        {screen, "ShowTestJL", {}, {"ShowTestJL"}},
        {screen, "AddToDesk", {}, {}},
    };
    for (const auto& c : cases) {
        host->requests.clear();
        std::string error;
        ASSERT_TRUE(TypeRegistry::Call(*c.target, c.method, c.argument, &error)) << error;
        EXPECT_EQ(host->requests, c.sent) << c.method;
    }
}

TEST_F(Bridge, WithoutAHostEveryRequestIsDroppedAndPlayGoesOn) {
    HostActivity::Install(nullptr);
    auto* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
    auto* screen = GameObject::Create("screen")->AddComponent<game::ShowAD>();
    int rewards = 0;
    ADSS::Ins().rewardCallback = [&] { ++rewards; };
    for (const char* method : {"ShowCustomAd", "ShowAD_JL", "ShowRewardVideoAd", "ShowAD_Panel", "ShowTestJL",
                               "GameExit", "CleanPackageData"}) {
        TypeRegistry::Call(ADSS::Ins(), method, {});
        Frames(1);
    }
    screen->ShowYS();
    Frames(3);
    EXPECT_EQ(ticker->frames, 10);
    EXPECT_EQ(rewards, 0);  // nobody reported a watched video
    EXPECT_FALSE(Application::quitRequested);
}

TEST_F(Bridge, OnlyTheLastStoredRewardRunsWhenTheHostReports) {
    int first = 0, second = 0;
    ADSS::Ins().rewardCallback = [&] { ++first; };
    ADSS::Ins().ShowRewardVideoAd();
    ADSS::Ins().rewardCallback = [&] { ++second; };
    ADSS::Ins().ShowAD_JL();
    Frames(5);
    EXPECT_EQ(second, 0);  // not before the host reports
    host->CallBack("ADSS", "RVCallBack");
    Frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    host->CallBack("ADSS", "RVCallBack");  // the action stays stored
    Frames(1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(host->requests, (std::vector<std::string>{"ShowAD_JL", "ShowAD_JL"}));
}

}  // namespace host_test
