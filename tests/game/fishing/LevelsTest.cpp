/*
 * Checks the level rules of the fishing scene: which level a catch leads to, which level buttons
 * and collection slots the catch flags light up, and when the completion lines are logged. The
 * tests write flags and level numbers straight into the game manager, run a frame so that the
 * scene picks them up, and then read texts, buttons and slots. Tables whose rows change catch
 * flags reset the game at the start of each row, because a flag left set would carry over into the
 * next one.
 */
#include "FishingScene.h"

namespace fishing_test {

namespace {
using Levels = FishingScene;

// Sets only the common flag of levels 1 to throughLevel, through the catalogue's member pointers;
// 0 sets nothing. The highest reached level is not touched, so a test that needs it sets
// lastSavedFish itself.
void Unlock(GameManager& gm, int throughLevel) {
    for (int level = 1; level <= throughLevel; ++level) gm.*FishCatalogue::Level(level)->common = true;
}
}  // namespace

// Fishing the highest unlocked level moves on with either fish; a lower one never does; 11 is the last.
TEST_F(Levels, ACatchAdvancesOnlyFromTheHighestUnlockedLevel) {
    struct Case {
        const char* name;
        int caughtThrough;  // levels already caught (common fish)
        int lastSavedFish;
        int level;
        bool rare;
        int levelAfter;
        int lastSavedAfter;
    } cases[] = {
        {"a new game", 0, 1, 1, false, 2, 2},
        {"the rare fish alone", 0, 1, 1, true, 2, 2},
        {"replaying a lower level", 4, 5, 3, false, 3, 5},
        {"the highest level", 4, 5, 5, false, 6, 6},
        {"the tenth level", 9, 10, 10, true, 11, 11},
        {"the last level", 10, 11, 11, false, 11, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gm->ResetForNewGame();
        Unlock(*gm, c.caughtThrough);
        // Kept one above the caught levels: with 4 caught, level 5 is the highest open one, so a
        // catch at 5 moves both numbers to 6 while a catch at 3 moves neither.
        gm->lastSavedFish = c.lastSavedFish;
        gm->fishLevel = c.level;
        Frames(1);
        Land(c.rare);
        EXPECT_EQ(gm->fishLevel, c.levelAfter);
        EXPECT_EQ(gm->lastSavedFish, c.lastSavedAfter);
        // Looked up by the level that was fished, since fishLevel may have moved on by now.
        EXPECT_TRUE(gm->*(c.rare ? FishCatalogue::Level(c.level)->rare : FishCatalogue::Level(c.level)->common));
        EXPECT_EQ(gf->levelText->text, "等级 " + std::to_string(c.levelAfter));
        // Each caught level below 11 shows the next level's button.
        if (c.level < 11) EXPECT_TRUE(Shown(gf->fishButton[static_cast<size_t>(c.level)]));
    }
}

TEST_F(Levels, TheLevelButtonsSetTheLevelByTheirNames) {
    // The whole name has to be a number: "4a" gives 0, not 4. A number over the last level is cut
    // down, so "12" gives 11.
    struct Case {
        const char* name;
        int level;
        const char* display;
    } cases[] = {{"3", 3, "等级 3"}, {"11", 11, "等级 11"}, {"12", 11, "等级 11"}, {"fish", 0, "等级 0"}, {"", 0, "等级 0"},
                 {"4a", 0, "等级 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseLevel(c.name);
        EXPECT_EQ(gm->fishLevel, c.level);
        EXPECT_EQ(gf->levelText->text, c.display);
    }
}

TEST_F(Levels, TheLevelIsHeldAtElevenAndElevenNeverAdvances) {
    gm->fishLevel = 40;
    gm->lastSavedFish = 40;
    Frames(1);
    EXPECT_EQ(gm->fishLevel, 11);
    EXPECT_FALSE(gf->canIncreaseLev);
    EXPECT_EQ(gf->levelText->text, "等级 11");
}

TEST_F(Levels, UnlockedButtonsShowAndStayShownAndClickOnlyInReady) {
    // Button indexes start at 0, so a fish of level 3 opens index 3, the button of level 4. Index
    // 2 would need a fish of level 2. Either fish is enough, here the rare one.
    gm->stageThreeRare = true;
    Frames(1);
    EXPECT_TRUE(Shown(gf->fishButton[3]));
    EXPECT_FALSE(Shown(gf->fishButton[2]));
    gm->stageThreeRare = false;
    Frames(1);
    EXPECT_TRUE(Shown(gf->fishButton[3]));
    gm->stageEleven = true;
    Frames(1);
    // A catch at level 11 has no next button to open, so everything above index 3 stays hidden.
    for (size_t k = 4; k < gf->fishButton.size(); ++k) EXPECT_FALSE(Shown(gf->fishButton[k])) << k;
    EXPECT_TRUE(gf->fishButton[3]->interactable);
    Press();
    EXPECT_FALSE(gf->fishButton[3]->interactable);
}

// A slot fills when its flag is set and is never emptied again in the scene.
TEST_F(Levels, TheCollectionPageFillsEachCaughtSlot) {
    gm->stageOneRare = true;
    gm->stageEleven = true;
    Frames(1);
    for (int slot = 1; slot <= FishCatalogue::slotCount; ++slot) {
        // The common fish take slots 1 to 11 and the rare ones follow, so the rare fish of level 1
        // is slot 12, at index 11 of the arrays.
        const bool filled = slot == 12 || slot == 11;
        EXPECT_EQ((fp->*FishPause::nullSlots[static_cast<size_t>(slot - 1)])->activeSelf(), !filled) << slot;
        EXPECT_EQ((fp->*FishPause::actualSlots[static_cast<size_t>(slot - 1)])->activeSelf(), filled) << slot;
    }
    gm->stageOneRare = false;
    Frames(1);
    EXPECT_TRUE(fp->actual12->activeSelf());
    EXPECT_FALSE(fp->null12->activeSelf());
}

TEST_F(Levels, TheCompletionLogWritesEachLineOnce) {
    struct Case {
        bool common, rare;
        int em, gotRare, all;
    } cases[] = {{true, false, 1, 0, 0}, {false, true, 0, 1, 0}, {true, true, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.common) + std::to_string(c.rare));
        gm->ResetForNewGame();
        // The reset above works on the game manager, while these three belong to calc, so each row
        // clears them itself before a line can be expected again.
        calc->oneTimeNormal = calc->oneTimeRare = calc->oneTimeAll = false;
        Frames(1);
        Debug::ClearHistory();
        for (int level = 1; level <= FishCatalogue::levelCount; ++level) {
            gm->*FishCatalogue::Level(level)->common = c.common;
            gm->*FishCatalogue::Level(level)->rare = c.rare;
        }
        // Three frames with the flags set: a line written on every frame would be counted 3 times
        // instead of once.
        Frames(3);
        EXPECT_EQ(LogLines("got em"), c.em);
        EXPECT_EQ(LogLines("got rare"), c.gotRare);
        EXPECT_EQ(LogLines("got all"), c.all);
    }
    // One short of the whole collection writes nothing.
    gm->ResetForNewGame();
    calc->oneTimeNormal = calc->oneTimeRare = calc->oneTimeAll = false;
    Unlock(*gm, 10);
    Debug::ClearHistory();
    Frames(2);
    EXPECT_TRUE(Debug::History().empty());
}

}  // namespace fishing_test
