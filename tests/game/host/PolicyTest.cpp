/*
 * Drives a splash scene built in code and checks that its policy panel appears after three seconds
 * on the first visit only, and that the screen silences the log. SetUp loads the scene and keeps
 * its two objects; the tests then move time by stepping frames. The first-visit mark and the log
 * switch are static, so they outlive a scene, and two of the tests change scene to prove it.
 */
#include <gtest/gtest.h>

#include "HostScreens.h"
#include "engine/core/Log.h"
#include "game/host/Splansh2024.h"
#include "support/CodeScenes.h"

using namespace engine;
using game::Splansh2024;

namespace host_test {

class Policy : public HostScreens {
protected:
    void SetUp() override {
        testing_support::InstallScenes(engine, {{"splash", [] {
                                                     GameObject* screen = GameObject::Create("splash");
                                                     screen->AddComponent<Splansh2024>();
                                                     GameObject* policy = GameObject::Create("policy");
                                                     policy->transform->SetParent(screen->transform);
                                                     policy->SetActive(false);
                                                 }},
                                                {"Home", [] {}}});
        ASSERT_TRUE(engine.LoadFirstScene(0));
        screen = GameObject::Find("splash");
        // Reached through the parent's transform because the panel starts inactive, and
        // GameObject::Find sees active objects only.
        policy = screen->transform->Find("policy")->gameObject;
    }
    void Enter(const char* scene) {
        // The frame that follows completes the load and is the new scene's first, so callers can
        // check the result at once.
        SceneManager::LoadScene(scene);
        Frames(1, 0.5);
    }
    // Hidden objects too, which Find does not see.
    static GameObject* InScene(const std::string& name) {
        for (GameObject* o : SceneManager::GetActiveScene().Objects())
            if (o->name == name) return o;
        return nullptr;
    }
    GameObject* screen = nullptr;
    GameObject* policy = nullptr;
};

TEST_F(Policy, ThePanelShowsThreeSecondsAfterTheScreenOpens) {
    Frames(1, 0.5);  // the screen starts
    // Five half-second frames after the starting one make 2.5 s, so the panel is still hidden; the
    // sixth reaches 3.0 s.
    Frames(5, 0.5);
    EXPECT_FALSE(policy->activeSelf());
    Frames(1, 0.5);
    EXPECT_TRUE(policy->activeSelf());
    EXPECT_TRUE(Splansh2024::isNoFirst);
}

TEST_F(Policy, TheScreenTurnsTheLogOffForTheWholeApplication) {
    Debug::ClearHistory();
    Frames(1);
    Debug::Log("after the policy screen");
    Enter("Home");
    Debug::Log("in another scene");
    EXPECT_FALSE(Debug::logEnabled);
    EXPECT_TRUE(Debug::History().empty());
}

TEST_F(Policy, ASecondVisitInOneLaunchHidesTheScreenAtOnce) {
    Frames(8, 0.5);
    Enter("Home");
    Enter("splash");
    GameObject* second = InScene("splash");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, screen);
    EXPECT_FALSE(second->activeSelf());  // hidden in its first frame
    // Five more seconds go well past the three-second mark, so a timer left running would have
    // shown the panel.
    Frames(10, 0.5);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(InScene("policy")->activeSelf());
}

}  // namespace host_test
