/*
 * Checks what the screen buttons do to the host, the key-value store and the scenes. An advert
 * request goes out to the recording host, a test plays the host's answer with CallBack, and a
 * frame runs before the stored total is read. The store starts empty for each test because the
 * fixture gives it a fresh directory.
 */
#include <gtest/gtest.h>

#include "HostScreens.h"
#include "engine/core/TypeRegistry.h"
#include "engine/store/SettingsStore.h"
#include "game/host/ADSS.h"
#include "game/host/ShowAD.h"
#include "game/host/homeSrc.h"
#include "support/CodeScenes.h"

using namespace engine;

namespace host_test {

using Screens = HostScreens;

TEST_F(Screens, EachWatchedVideoAfterACoinRequestAdds500) {
    auto* screen = GameObject::Create("screen")->AddComponent<game::ShowAD>();
    ASSERT_FALSE(SettingsStore::HasKey("Total_Cash"));
    screen->Show_JL();
    EXPECT_EQ(host->requests, (std::vector<std::string>{"ShowAD_JL"}));
    EXPECT_FALSE(SettingsStore::HasKey("Total_Cash"));  // not before the host reports
    host->CallBack("ADSS", "RVCallBack");
    Frames(1);
    // The fallback of -1 tells a missing key from a stored zero.
    EXPECT_EQ(SettingsStore::GetInt("Total_Cash", -1), 500);
    // A second request, even from another screen, stores the same action: one report, one reward.
    GameObject::Create("other")->AddComponent<game::ShowAD>()->Show_JL();
    host->CallBack("ADSS", "RVCallBack");
    Frames(1);
    EXPECT_EQ(SettingsStore::GetInt("Total_Cash", -1), 1000);
    // Overwriting the total shows that the reward adds to what is stored now, 7 + 500 = 507, and
    // not to a remembered sum. No new request comes before this third report, so the stored action
    // also survives being run.
    SettingsStore::SetInt("Total_Cash", 7);
    host->CallBack("ADSS", "RVCallBack");
    Frames(1);
    EXPECT_EQ(SettingsStore::GetInt("Total_Cash", -1), 507);
}

TEST_F(Screens, AScreenThatAsksForItRequestsAnAdvertWheneverEnabled) {
    for (bool isEnableShow : {false, true}) {
        host->requests.clear();
        GameObject* object = GameObject::Create("screen");
        // Inactive while the component is added, so that isEnableShow is set before the first
        // enable; otherwise that enable would run with the default value.
        object->SetActive(false);
        object->AddComponent<game::ShowAD>()->isEnableShow = isEnableShow;
        object->SetActive(true);
        object->SetActive(false);
        object->SetActive(true);
        std::vector<std::string> expected;
        // The object is enabled twice, so two requests are expected.
        if (isEnableShow) expected = {"ShowAD_YS", "ShowAD_YS"};
        EXPECT_EQ(host->requests, expected) << isEnableShow;
    }
}

TEST_F(Screens, HomeAndStartButtonsLoadTheirScenes) {
    testing_support::InstallScenes(engine, {{"screen", [] {
                                                 GameObject* o = GameObject::Create("screen");
                                                 o->AddComponent<game::ShowAD>();
                                                 o->AddComponent<game::homeSrc>();
                                             }},
                                            {"Home", [] {}},
                                            {"1", [] {}},
                                            {"5", [] {}}});
    struct Case {
        const char* method;
        // The start button loads the scene named one above the stored level: 4 gives "5", and no
        // stored level gives "1".
        int level;  // < 0: "Level" absent
        const char* scene;
    } cases[] = {
        {"首页", -1, "Home"},
        {"开始游戏", -1, "1"},
        {"开始游戏", 4, "5"},
    };
    // The rows without a level must come first, since nothing removes the key once a row has set
    // it.
    for (const auto& c : cases) {
        if (c.level >= 0) SettingsStore::SetInt("Level", c.level);
        ASSERT_TRUE(engine.LoadFirstScene(0));
        GameObject* screen = GameObject::Find("screen");
        // Called by name on each component, so the table need not say which class holds the
        // method.
        for (const auto& component : screen->components()) TypeRegistry::Call(*component, c.method, {});
        Frames(1);
        EXPECT_EQ(SceneManager::GetActiveScene().name, c.scene) << c.method << " " << c.level;
        EXPECT_EQ(SettingsStore::GetInt("Level", -1), c.level);  // read, never written
    }
}

}  // namespace host_test
