/*
 * Checks the way into the fishing scene and the choices after it, on a level built from bare
 * objects. Box opens a menu that freezes the level, and two calls end the freeze differently:
 * CloseMenu hands all controls back, while LoadFishing restores time but leaves pausing shut.
 * ResultsScreen works on the fixture's GameManager and keeps or clears its fields by the choice
 * made. Most checks call the methods directly and step a frame only where a component has to
 * react.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/present/Cursor.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RecordingHostActivity.h"
#include "engine/runtime/Time.h"
#include "game/fishing/Box.h"
#include "game/fishing/ResultsScreen.h"
#include "game/player/FirstPersonController.h"
#include "support/CodeScenes.h"

namespace fishing_test {

using namespace engine;
using namespace game;

namespace {

// A level with the fishing box, its menu with both texts, the HUD, the player and the pause
// controller; and the results screen.
class Entry : public ::testing::Test {
protected:
    Engine engine;
    GameManager* gm = nullptr;
    PauseGame* pg = nullptr;
    FirstPersonController* fpc = nullptr;
    Crouch* cr = nullptr;
    Box* box = nullptr;

    // The host goes in before the scene loads and the components exist. The load is checked with
    // EXPECT because a fatal assertion returns from its function, which a constructor does not
    // allow.
    Entry() {
        HostActivity::Install(std::make_unique<RecordingHostActivity>());
        testing_support::InstallScenes(engine, {{"level", [] {}}});
        EXPECT_TRUE(engine.LoadFirstScene(0));
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        pg = GameObject::Create("PauseCanvas")->AddComponent<PauseGame>();
        GameObject* player = GameObject::Create("Player");
        player->AddComponent<CharacterController>();
        cr = player->AddComponent<Crouch>();
        fpc = player->AddComponent<FirstPersonController>();
        box = GameObject::Create("FishingBox")->AddComponent<Box>();
        box->fishingUI = GameObject::Create("FishingUI");
        box->fishingUI->SetActive(false);
        // This text sits on the menu object itself while the first-visit text has its own object,
        // so the tests compare their enabled flags and not object activity.
        box->fishingText = box->fishingUI->AddComponent<Text>();
        box->firstTimeFishingText = GameObject::Create("FirstTimeText")->AddComponent<Text>();
        // Walks pointers to members, giving each of the four HUD references its own object.
        for (GameObjectRef Box::*hud : {&Box::playerUI, &Box::objectiveText, &Box::interactText, &Box::crosshair})
            box->*hud = GameObject::Create("hud");
        box->player = player;
        box->pg = pg;
        box->cr = cr;
        box->loadingScreen = GameObject::Create("LoadingScreen");
        box->sceneId = 33;
        // The loading screen is created active and the first test expects it hidden, so the
        // startup frame must come after all references are set.
        Frames(1);
    }
    // The installed host is not a member of the fixture, so it has to be taken out explicitly.
    ~Entry() override { HostActivity::Install(nullptr); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }
    // True needs all four elements active; one hidden element makes it false.
    bool HudShown() const {
        for (GameObjectRef Box::*hud : {&Box::playerUI, &Box::objectiveText, &Box::interactText, &Box::crosshair})
            if (!(box->*hud)->activeSelf()) return false;
        return true;
    }
};

}  // namespace

TEST_F(Entry, TheMenuShowsTheFirstVisitTextOnlyBeforeTheFirstVisit) {
    EXPECT_FALSE(box->loadingScreen->activeSelf());
    const struct {
        bool firstFish;
        bool firstText;
    } cases[] = {{true, true}, {false, false}};
    // firstFish is set before the menu opens, and each pass closes the menu so that the next one
    // opens it anew.
    for (const auto& c : cases) {
        gm->firstFish = c.firstFish;
        box->BaseInteract();
        EXPECT_TRUE(box->fishingUI->activeSelf());
        EXPECT_EQ(box->firstTimeFishingText->enabled, c.firstText);
        EXPECT_EQ(box->fishingText->enabled, !c.firstText);
        box->CloseMenu();
    }
}

// While the menu is up the level is frozen and its pause controller cannot open; closing gives
// back crouching, the pause controller, movement and time.
TEST_F(Entry, TheMenuHoldsTheLevelUntilClosed) {
    box->BaseInteract();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(pg->PauseOverride);
    EXPECT_FALSE(cr->canCrouch);
    EXPECT_FALSE(fpc->enabled);
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(Cursor::visible);
    // Forces the flag on while the override holds; one frame must be enough to take it away again,
    // even with time stopped.
    pg->CanPause = true;
    Frames(1);
    EXPECT_FALSE(pg->CanPause);
    box->CloseMenu();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(pg->PauseOverride);
    EXPECT_TRUE(pg->CanPause);
    EXPECT_TRUE(cr->canCrouch);
    EXPECT_TRUE(fpc->enabled);
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(Cursor::visible);
    EXPECT_FALSE(box->fishingUI->activeSelf());
    EXPECT_FALSE(box->fishingText->enabled || box->firstTimeFishingText->enabled);
    // A further frame shows that the returned flag lasts now that the override is gone.
    Frames(1);
    EXPECT_TRUE(pg->CanPause);
}

TEST_F(Entry, LoadingTheFishingSceneRestoresTimeAndKeepsThePauseShut) {
    box->BaseInteract();
    box->LoadFishing();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(pg->CanPause);
}

TEST_F(Entry, TheResultsKeepTheCatchOnContinueAndClearTheRunOnQuit) {
    auto* results = GameObject::Create("Results")->AddComponent<ResultsScreen>();
    Frames(1);
    const struct {
        void (ResultsScreen::*choice)();
        int sceneId;
        bool caughtFish;
        int counts;
        int lastSavedAddress;
    } cases[] = {{&ResultsScreen::ContinueGame, 22, true, 3, 18}, {&ResultsScreen::QuitToMenu, 0, false, 0, 3}};
    for (const auto& c : cases) {
        gm->caughtFish = true;
        gm->cocoNum = gm->frondNum = gm->sealNum = 3;
        gm->hasCrank = gm->hasKey = gm->hasKnife = gm->hasDynamite = gm->hasLighter = gm->goodEnding = true;
        gm->lastSavedAddress = 18;
        (results->*c.choice)();
        EXPECT_EQ(results->sceneId, c.sceneId);
        EXPECT_EQ(gm->caughtFish, c.caughtFish);
        // Three counters of 3 add up to 9 when kept, and to 0 when cleared.
        EXPECT_EQ(gm->cocoNum + gm->frondNum + gm->sealNum, 3 * c.counts);
        EXPECT_FALSE(gm->hasCrank || gm->hasKey || gm->hasKnife || gm->hasDynamite || gm->hasLighter || gm->goodEnding);
        EXPECT_EQ(gm->lastSavedAddress, c.lastSavedAddress);
        // Stops what the choice started, so the first case cannot run on into the second.
        results->StopAllSequences();
    }
}

}  // namespace fishing_test
