/*
 * Checks the conch's choice panel, which freezes the game while it is open, and the trigger that
 * makes the conch appear. Opening the panel sets the global time scale to 0 and blocks the pause
 * menu; CloseMenu and LoadConch both set time running again. Messages count game time, so an open
 * panel holds them too.
 */
#include <vector>

#include "ItemScene.h"
#include "engine/present/Cursor.h"
#include "engine/runtime/Time.h"
#include "game/interaction/Conch.h"
#include "game/interaction/ConchTrigger.h"
#include "game/interaction/Luggage.h"
#include "game/menus/PauseGame.h"

using namespace engine;
using namespace game;

namespace interaction_test {

class ConchOverlay : public ItemScene {
protected:
    // These objects are created in the order declared, after the ItemScene base, so the scene they
    // go into already exists. The constructor then wires them before it runs the first frame.
    PauseGame* pg = Object("PauseCanvas")->AddComponent<PauseGame>();
    GameObject* panel = Object("ConchChoice");
    GameObject* crosshair = Object("Crosshair");
    Conch* conch = Object("Conch")->AddComponent<Conch>();

    ConchOverlay() {
        conch->conchChoice = panel;
        conch->crosshair = crosshair;
        conch->pg = pg;
        Frames(1);
    }
    // The time scale is static, so a test that stops with the panel open would otherwise freeze
    // the tests after it.
    ~ConchOverlay() override { Time::timeScale = 1; }
};

TEST_F(ConchOverlay, ThePanelStopsGameTimeAndThePauseMenuUntilItCloses) {
    EXPECT_FALSE(panel->activeSelf()) << "hidden before the first frame";
    conch->BaseInteract();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(crosshair->activeSelf());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Cursor::visible);
    EXPECT_TRUE(pg->PauseOverride);
    // Set against the conch on purpose: if it cleared the flag only on opening, the flag would
    // still be true after this frame.
    pg->CanPause = true;
    Frames(1);
    EXPECT_FALSE(pg->CanPause) << "cleared in every frame the panel shows";

    conch->CloseMenu();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(crosshair->activeSelf());
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Cursor::visible);
    EXPECT_FALSE(pg->PauseOverride);
    EXPECT_TRUE(pg->CanPause);
}

// The message's five seconds count game time: the time the panel is up does not count.
TEST_F(ConchOverlay, AFadingMessageWaitsOutThePanel) {
    auto* luggage = Place<Luggage>("Luggage");
    Frames(1);
    luggage->BaseInteract();
    // Game time used is 2 s here, none during the 10 s under the panel, then 2.9 s, which makes
    // 4.9 s. The last 0.2 s passes the five-second limit.
    Seconds(2);
    conch->BaseInteract();
    Seconds(10);
    EXPECT_EQ(line->text, luggage->text);
    conch->CloseMenu();
    Seconds(2.9);
    EXPECT_EQ(line->text, luggage->text);
    Seconds(0.2);
    EXPECT_EQ(line->text, "");
}

TEST_F(ConchOverlay, GoingOnClearsTheFishingCountsBeforeTheLoad) {
    // Each value is the opposite of what LoadConch must leave, so a value it failed to reset would
    // show.
    gm->cocoNum = 3;
    gm->caughtFish = true;
    gm->firstFish = false;
    conch->BaseInteract();
    conch->LoadConch();
    EXPECT_EQ(gm->cocoNum, 0);
    EXPECT_FALSE(gm->caughtFish);
    EXPECT_TRUE(gm->firstFish);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(pg->CanPause);
}

// The conch shows in the first frame in which the fishing ending and all 22 stages are in.
TEST_F(ItemScene, TheConchWaitsForTheWholeCollection) {
    GameObject* shell = Object("Conch");
    auto* trigger = Object("ConchTrigger")->AddComponent<ConchTrigger>();
    trigger->conch = shell;
    Frames(1);
    EXPECT_FALSE(shell->activeSelf());
    std::vector<bool GameManager::*> flags = {&GameManager::fishEnding};
    for (bool GameManager::*stage :
         {&GameManager::stageOne, &GameManager::stageTwo, &GameManager::stageThree, &GameManager::stageFour,
          &GameManager::stageFive, &GameManager::stageSix, &GameManager::stageSeven, &GameManager::stageEight,
          &GameManager::stageNine, &GameManager::stageTen, &GameManager::stageEleven, &GameManager::stageOneRare,
          &GameManager::stageTwoRare, &GameManager::stageThreeRare, &GameManager::stageFourRare,
          &GameManager::stageFiveRare, &GameManager::stageSixRare, &GameManager::stageSevenRare,
          &GameManager::stageEightRare, &GameManager::stageNineRare, &GameManager::stageTenRare,
          &GameManager::stageElevenRare})
        flags.push_back(stage);
    ASSERT_EQ(flags.size(), 23u);
    // One flag is held back in each round while the other 22 are true, so a condition that forgot
    // any one of them would show the conch too early.
    for (bool GameManager::*missing : flags) {
        // All flags are rewritten before a frame runs. In between, the whole set can be true for a
        // moment, which the trigger must not get to see.
        for (bool GameManager::*flag : flags) gm->*flag = flag != missing;
        Frames(1);
        EXPECT_FALSE(shell->activeSelf()) << "one of the 23 still false";
    }
    for (bool GameManager::*flag : flags) gm->*flag = true;
    Frames(1);
    EXPECT_TRUE(shell->activeSelf());
}

}  // namespace interaction_test
