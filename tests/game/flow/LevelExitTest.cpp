#include "FlowGame.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/flow/EndTrigger.h"
#include "game/flow/LevelEnd.h"
#include "game/flow/PauseFlags.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace game;

namespace {

// Stands in for the level's pause controller: the exits reach it by its flag's name.
struct PauseStandIn : Behaviour {
    bool GameIsPaused = false;
    bool CanPause = true;
    bool PauseOverride = false;
};

}  // namespace

REGISTER_COMPONENT(PauseStandIn, Behaviour) {
    type.Field("GameIsPaused", &PauseStandIn::GameIsPaused)
        .Field("CanPause", &PauseStandIn::CanPause)
        .Field("PauseOverride", &PauseStandIn::PauseOverride);
}

namespace {

// A trigger volume at the origin and a small kinematic ball that walks into it.
class LevelExit : public FlowGame {
protected:
    Animator* fader = nullptr;
    Ref<GameObject> screen;
    GameObject* volume = nullptr;

    void SetUp() override {
        fader = Fader();
        screen = Object("LoadingScreen");
        volume = Object("Exit");
        volume->AddComponent<BoxCollider>()->isTrigger = true;
    }
    GameObject* Walker(const std::string& tag) {
        GameObject* o = Object(tag == "Player" ? "Player" : "Crab");
        o->tag = tag;
        o->transform->localPosition = {0, 0, -5};
        o->AddComponent<SphereCollider>()->radius = 0.2f;
        o->AddComponent<Body>()->isKinematic = true;
        return o;
    }
    // Steps frames until the load step shows its screen, at most `frames` of them.
    bool LoadingScreenWithin(int frames) {
        for (int i = 0; i < frames && !screen->activeSelf(); ++i) Frames(1);
        return screen->activeSelf();
    }
    // Into the volume, and the frames it takes for a fixed step to see it there.
    void WalkIn(GameObject* walker) {
        walker->transform->localPosition = {0, 0, 0};
        Frames(2);
    }
};

TEST_F(LevelExit, PlayerInTheVolumeFadesThreeSecondsThenLoadsBehindTheLoadingScreen) {
    auto* exit = volume->AddComponent<LevelEnd>();
    exit->sceneId = 4;
    exit->myAnimationController = fader;
    exit->loadingScreen = screen;
    GameObject* crab = Walker("Untagged");
    GameObject* player = Walker("Player");
    Frames(1);
    EXPECT_FALSE(screen->activeSelf());

    WalkIn(crab);
    EXPECT_FALSE(fader->GetBool("toAnim"));
    WalkIn(player);
    EXPECT_TRUE(fader->GetBool("toAnim"));
    Seconds(2.9);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(LoadingScreenWithin(12));
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 4);
}

struct Ending {
    bool goodAtEntry;
    int scene;
};

class EndTriggerExit : public LevelExit, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndTriggerExit, ChoosesTheEndingAtEntryAndForbidsPausing) {
    GameManager* gm = State();
    auto* pause = Object("PauseGame")->AddComponent<PauseStandIn>();
    auto* exit = volume->AddComponent<EndTrigger>();
    exit->pg = pause;
    exit->fadeAnim = fader;
    exit->secondsToFadeOut = 2;
    exit->loadingScreen = screen;
    GameObject* player = Walker("Player");
    Frames(1);
    EXPECT_EQ(exit->gm.Get(), gm);
    EXPECT_FALSE(screen->activeSelf());

    gm->goodEnding = GetParam().goodAtEntry;
    WalkIn(player);
    EXPECT_EQ(exit->sceneId, GetParam().scene);
    EXPECT_FALSE(pause->CanPause);
    EXPECT_TRUE(fader->GetBool("toAnim"));
    gm->goodEnding = !GetParam().goodAtEntry;  // too late to matter
    Seconds(1.9);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(LoadingScreenWithin(12));
    Frames(1);
    EXPECT_EQ(ActiveIndex(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndTriggerExit, ::testing::Values(Ending{true, 25}, Ending{false, 24}),
                         [](const auto& info) { return info.param.goodAtEntry ? "Good" : "Bad"; });

TEST_F(FlowGame, PauseFlagIsSetByNameOrRefusedWithAMessage) {
    auto* pause = Object("PauseGame")->AddComponent<PauseStandIn>();
    auto* text = Object("Label")->AddComponent<Text>();
    struct Case {
        Behaviour* controller;
        const char* flag;
        bool value;
        bool set;
    } cases[] = {{pause, "CanPause", false, true}, {pause, "PauseOverride", true, true}, {pause, "Paused", true, false},
                 {text, "CanPause", false, false}, {nullptr, "CanPause", false, false}};
    for (const Case& c : cases) {
        Debug::ClearHistory();
        EXPECT_EQ(SetPauseFlag(c.controller, c.flag, c.value), c.set) << c.flag;
        EXPECT_EQ(Debug::History().empty(), c.set) << c.flag;
    }
    EXPECT_FALSE(pause->CanPause);
    EXPECT_TRUE(pause->PauseOverride);
    EXPECT_FALSE(pause->GameIsPaused);
}

}  // namespace
