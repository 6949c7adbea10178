/*
 * Plays rounds of the fishing game from the cast through the wait, the bite, the strike, the
 * reeling and the struggle to a catch or a loss, and checks state, timers, sounds and animator
 * flags on the way. Tests get to a phase with Press, WaitForBite or Hook, then often overwrite a
 * tuning field to force one outcome. Such writes have to follow the phase, because the cast reads
 * the level's row and the strike starts the counters. AdvanceToNext after a loss, or CaughtTheFish
 * after a catch, makes the line ready for the next row of a table.
 */
#include "FishingScene.h"

namespace fishing_test {

namespace {
using MiniGame = FishingScene;
}  // namespace

TEST_F(MiniGame, PlayStartsReadyWithOnlyTheFirstLevelButton) {
    EXPECT_FALSE(gm->firstFish);
    EXPECT_TRUE(gf->canCast);
    EXPECT_TRUE(gf->spacebar->enabled);
    EXPECT_FALSE(gf->spaceQte->enabled);
    EXPECT_FALSE(gf->tensionQte->enabled);
    EXPECT_FALSE(gf->timerDown->enabled);
    EXPECT_FALSE(Shown(gf->caughtButton));
    EXPECT_FALSE(Shown(gf->continueButton));
    EXPECT_TRUE(Shown(gf->fishButton[0]));
    for (size_t k = 1; k < gf->fishButton.size(); ++k) EXPECT_FALSE(Shown(gf->fishButton[k])) << k;
    // -1 is the resting value between rounds; the strike sets the count to 0.
    EXPECT_EQ(gf->marginOfError, -1);
    EXPECT_EQ(gf->levelText->text, "等级 1");
}

// The cast takes 2 s in which a press does nothing; then the level's row is read and the bite
// comes after the drawn wai
TEST_F(MiniGame, ACastWaitsTwoSecondsThenTheBiteComesAfterTheDrawnWait) {
    Press();
    EXPECT_TRUE(gf->isCasting);
    EXPECT_FALSE(gf->canCast);
    EXPECT_FALSE(gf->spacebar->enabled);
    EXPECT_TRUE(gf->fishCast->isPlaying());
    EXPECT_TRUE(gf->m_BigFisherman->GetBool("isCasting"));
    for (const ButtonRef& button : gf->fishButton) EXPECT_FALSE(button->interactable);
    // Halfway through the cast a press is ignored. The same press during the wait that follows
    // would lose the fish.
    Seconds(1);
    Press();
    EXPECT_TRUE(gf->isCasting);
    EXPECT_FALSE(gf->fishMissed);
    Seconds(1);
    EXPECT_FALSE(gf->isCasting);
    // cantHook marks the wait: from here until the bite a press is too early.
    EXPECT_TRUE(gf->cantHook);
    EXPECT_EQ(gf->fishName, "非鱼");
    EXPECT_EQ(gf->rareFishName, "银宠儿");
    EXPECT_EQ(gf->hookTimerSet, 1);
    EXPECT_EQ(gf->deadZoneRange, -20);
    EXPECT_EQ(gf->marginOfErrorCap, 10);
    // The wait is drawn between 5 and 10 s, so the steps below are computed from waitTime instead
    // of using a fixed time.
    EXPECT_GE(gf->waitTime, 5);
    EXPECT_LE(gf->waitTime, 10);
    EXPECT_GE(gf->generateRare, 0);
    EXPECT_LE(gf->generateRare, 100);
    // Stops 0.1 s before the bite, then goes 0.15 s on. The bite is then about 0.05 s old, which
    // is why the 1 s hook timer must read between 0.9 and 1.
    Seconds(gf->waitTime - 0.1);
    EXPECT_FALSE(gf->fishBiting);
    Seconds(0.15);
    EXPECT_TRUE(gf->fishBiting);
    EXPECT_FALSE(gf->cantHook);
    EXPECT_TRUE(gf->m_BigFisherman->GetBool("isHooked"));
    EXPECT_TRUE(gf->timerDown->enabled);
    EXPECT_LT(gf->hookTimer, 1);
    EXPECT_GT(gf->hookTimer, 0.9f);
    EXPECT_GT(songs[4]->oneShotsPlaying(), 0u);
}

// Every way to lose goes through one loss: the snap, the continue button, the game state untouched.
TEST_F(MiniGame, EveryWayToLoseShowsTheContinueButtonAndRecordsNothing) {
    struct Case {
        const char* name;
        // Each row starts from ready and has to end in a loss. 2.1 s is past the 2 s cast but well
        // before the shortest wait of 5 s, 1.05 s outlasts the 1 s window of level 1, and 3.05 s
        // outlasts the 3 s allowed in the dead zone.
        std::function<void()> lose;
    } cases[] = {
        {"a press while waiting", [this] { Press(); Seconds(2.1); Press(); }},
        {"the hook window runs out", [this] { WaitForBite(); Seconds(1.05); }},
        {"the dead zone", [this] { Hook(); gf->deadZoneRange = 50; Seconds(3.05); }},
        {"too many presses in a struggle",
         [this] {
             Hook();
             gf->reelMultiplier = 0;  // the presses must not land it
             // Just over the cap of 100, so the next frame begins a struggle.
             gf->tension = 101;
             Frames(1);
             // Level 1 forgives 10 presses in a struggle; the eleventh loses the fish.
             for (int i = 0; i < 11; ++i) Press();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.lose();
        EXPECT_TRUE(gf->fishMissed);
        EXPECT_TRUE(gf->buttUp);
        EXPECT_TRUE(Shown(gf->continueButton));
        EXPECT_TRUE(gf->reelSnap->isPlaying());
        EXPECT_FALSE(gf->reelReel->isPlaying());
        EXPECT_TRUE(gf->m_BigFisherman->GetBool("isLost"));
        EXPECT_FALSE(gf->fishOn || gf->fishBiting || gf->cantHook || gf->isStruggling);
        // A loss puts both values back to -1, so that nothing of this round's count or floor is
        // left.
        EXPECT_EQ(gf->marginOfError, -1);
        EXPECT_EQ(gf->deadZoneRange, -1);
        EXPECT_TRUE(songs[3]->isPlaying());
        EXPECT_FALSE(gm->caughtFish || gm->gotFish || gm->stageOne || gm->stageOneRare);
        EXPECT_EQ(gm->fishLevel, 1);
        // The lost fish is shown until the button; the line comes back ready.
        Seconds(5);
        // The dead-zone timer stands still after a loss; had it kept running, it would have gone
        // past its 3 s limit by now.
        EXPECT_EQ(gf->deadZoneTimer, 0);
        EXPECT_TRUE(gf->fishMissed);
        // Emptied so that only the request made by AdvanceToNext is compared.
        host->requests.clear();
        gf->AdvanceToNext();
        EXPECT_EQ(host->requests, std::vector<std::string>{"ShowAD_YS"});
        EXPECT_FALSE(gf->fishMissed || gf->buttUp);
        EXPECT_FALSE(Shown(gf->continueButton));
        EXPECT_TRUE(gf->canCast);
        // Stopped by hand, so that a snap heard in the next row must come from that row's own
        // loss.
        gf->reelSnap->Stop();
        Frames(1);
    }
}

// The strike must come while the window is open: 1 s at level 1, 0.4 s at levels 10 and 11.
TEST_F(MiniGame, TheHookWindowLastsTheLevelsTime) {
    struct Case {
        int level;
        double window;
    } cases[] = {{1, 1.0}, {10, 0.4}, {11, 0.4}};
    for (const auto& c : cases) {
        // Each level is tried on both sides of its limit, and both tries start from ready.
        for (bool late : {false, true}) {
            SCOPED_TRACE(std::to_string(c.level) + (late ? " late" : " in time"));
            gm->fishLevel = c.level;
            WaitForBite();
            EXPECT_FLOAT_EQ(gf->hookTimerSet, static_cast<float>(c.window));
            // Strikes 0.05 s before the end of the window or 0.02 s after it: at level 10 that is
            // 0.35 s or 0.42 s into a window of 0.4 s.
            Seconds(late ? c.window + 0.02 : c.window - 0.05);
            engine.feed.TouchButton("Space", true);
            Frames(1);
            engine.feed.TouchButton("Space", false);
            EXPECT_EQ(gf->fishOn, !late);
            EXPECT_EQ(gf->fishMissed, late);
            if (!late) {
                // The reel starts at 0.1 and not at 0. It is also the value at which the decay
                // stops.
                EXPECT_EQ(gf->reelPercent, 0.1f);
                EXPECT_EQ(gf->marginOfError, 0);
                EXPECT_TRUE(gf->reelReel->isPlaying());
                EXPECT_EQ(songs[1]->volume, 0.585f);
                EXPECT_TRUE(songs[1]->isPlaying());
                // The reeling song takes over while song 0 is turned down to silence.
                EXPECT_EQ(songs[0]->volume, 0);
                EXPECT_TRUE(gf->spaceQte->enabled);
                EXPECT_FALSE(gf->timerDown->enabled);
                // Lose it on purpose to get back to Ready.
                gf->deadZoneRange = 100;
                // The reel is at about 0.1, far below a floor of 100, so the dead-zone timer runs
                // and passes 3 s.
                Seconds(3.1);
            }
            // Both tries have lost by now, the late one at the window and the timely one in the
            // dead zone, so one way back to ready serves both.
            ASSERT_TRUE(gf->fishMissed);
            gf->AdvanceToNext();
            Frames(1);
        }
    }
}

TEST_F(MiniGame, APressReelsAndAddsTensionByTheMode) {
    // In the normal mode a press adds its full amount at once, 2 * 5 = 10 to the reel. In the
    // space-sensitive mode the gain goes by time, 10 a second over two frames, and the tension is
    // scaled in the same way.
    struct Case {
        bool spaceSensitive;
        float reelGain;
        float tensionMax;
    } cases[] = {{false, 2 * 5.0f, 1.0f}, {true, 2 * 10 * static_cast<float>(frame), 2 * static_cast<float>(frame)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spaceSensitive ? "space-sensitive" : "normal");
        gm->isSpaceSensitive = c.spaceSensitive;
        Hook();
        const float reel = gf->reelPercent;
        const float tension = gf->tension;
        Press();
        EXPECT_NEAR(gf->reelPercent - reel, c.reelGain, 1e-4f);
        EXPECT_GE(gf->tension - tension, 0);
        EXPECT_LE(gf->tension - tension, c.tensionMax + 1e-5f);
        // The tension gain differs from press to press, so the range is checked first and then the
        // exact gain against tensionAdder, the amount this press used.
        EXPECT_NEAR(gf->tension - tension, gf->tensionAdder * (c.spaceSensitive ? 2 * frame : 1), 1e-5);
        EXPECT_NEAR(gf->reelUp->fillAmount, gf->reelPercent / 100, 1e-6f);
        // Loses the fish through the dead zone, so that the next row can hook a new one in its own
        // mode.
        gf->deadZoneRange = 100;
        Seconds(3.1);
        ASSERT_TRUE(gf->fishMissed);
        gf->AdvanceToNext();
        Frames(1);
    }
}

TEST_F(MiniGame, TheReelDecaysEveryHalfSecondAndTheFloorRisesEverySecond) {
    Hook();
    Press();
    // 0.1 from the strike plus 10 from one press. Each half second then takes 0.4 away: 10.1, 9.7,
    // 9.3.
    EXPECT_NEAR(gf->reelPercent, 10.1f, 1e-4f);
    EXPECT_EQ(gf->deadZoneRange, -20);
    Seconds(0.5);  // the strike was two frames ago: the first decay is due within the half second
    EXPECT_NEAR(gf->reelPercent, 9.7f, 1e-4f);
    Seconds(0.5);
    EXPECT_NEAR(gf->reelPercent, 9.3f, 1e-4f);
    // The floor of level 1 rises by 3 a second, from -20 to -17, so it stays below the reel and
    // the dead-zone timer does not interfere.
    EXPECT_EQ(gf->deadZoneRange, -17);
    EXPECT_NEAR(gf->fishTimerUp->fillAmount, 0, 1e-6f);  // a negative floor shows as an empty bar
    // At the last tenth of a percent the reel stops decaying.
    gf->reelPercent = 0.1f;
    // Long enough for two decays, neither of which may take the reel to 0 or below.
    Seconds(1);
    EXPECT_EQ(gf->reelPercent, 0.1f);
}

// Not reset when the reel climbs back above the floor: 3 s in all lose the fish.
TEST_F(MiniGame, TheDeadZoneTimerAddsUpAcrossClimbs) {
    Hook();
    // Far above the 0.1 that the strike leaves, so the timer starts at once.
    gf->deadZoneRange = 50;
    Seconds(2);
    EXPECT_NEAR(gf->deadZoneTimer, 2, 0.02);
    // High enough for the whole second: the floor has risen to less than 60 and the decay takes
    // off less than 1. The timer must hold its 2 s, neither growing nor going back to 0.
    gf->reelPercent = 80;
    Seconds(1);
    EXPECT_NEAR(gf->deadZoneTimer, 2, 0.02);
    EXPECT_FALSE(gf->fishMissed);
    gf->reelPercent = 10;
    // 2 s from before plus 0.9 s is still under the limit of 3 s; the next 0.2 s goes over it.
    Seconds(0.9);
    EXPECT_FALSE(gf->fishMissed);
    Seconds(0.2);
    EXPECT_TRUE(gf->fishMissed);
}

// The count starts at 0 on the strike: a press past the cap loses, as many as the cap do no
TEST_F(MiniGame, AStruggleForgivesAsManyPressesAsItsCap) {
    struct Case {
        int level;
        int forgiven;
    } cases[] = {{1, 10}, {11, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        gm->fishLevel = c.level;
        Hook();
        gf->reelMultiplier = 0;  // nor land it
        gf->tensionCap = 1000;  // the presses below must not end in a second struggle
        // One over the raised cap, which starts the only struggle of this row.
        gf->tension = 1001;
        Frames(1);
        ASSERT_TRUE(gf->isStruggling);
        EXPECT_FALSE(gf->spaceQte->enabled);
        EXPECT_TRUE(gf->tensionQte->enabled);
        EXPECT_FALSE(gf->reelReel->isPlaying());
        EXPECT_TRUE(gf->m_BigFisherman->GetBool("isStruggling"));
        for (int i = 0; i < c.forgiven; ++i) Press();
        EXPECT_FALSE(gf->fishMissed);
        // Reaching the cap is still forgiven. Only the press after it, the eleventh at level 1 or
        // the third at level 11, loses the fish.
        EXPECT_EQ(gf->marginOfError, static_cast<float>(c.forgiven));
        Press();
        EXPECT_TRUE(gf->fishMissed);
        gf->AdvanceToNext();
        gf->tensionCap = 100;
        Frames(1);
    }
}

// In the space-sensitive mode holding "Space" through a struggle counts 10 a second.
TEST_F(MiniGame, HoldingSpaceThroughAStruggleCountsByTime) {
    gm->isSpaceSensitive = true;
    Hook();
    // Started by tension alone, with "Space" up, so the count begins at 0.
    gf->tension = 101;
    Frames(1);
    ASSERT_TRUE(gf->isStruggling);
    engine.feed.TouchButton("Space", true);
    // Half a second at 10 a second counts 5, half of what level 1 forgives. The tolerance of 0.2
    // covers about a frame of time at either end.
    Seconds(0.5);
    engine.feed.TouchButton("Space", false);
    Frames(1);
    EXPECT_NEAR(gf->marginOfError, 5, 0.2);
    EXPECT_FALSE(gf->fishMissed);
    engine.feed.TouchButton("Space", true);
    // Another 0.6 s brings the count to about 11, past the cap of 10. Letting go in between did
    // not clear it, and 1.1 s is too short for the struggle to end by itself.
    Seconds(0.6);
    EXPECT_TRUE(gf->fishMissed);
}

TEST_F(MiniGame, AStruggleHoldsTheDecayAndTheFloorThenGoesBackToReeling) {
    Hook();
    gf->reelPercent = 50;
    gf->tension = 101;
    Frames(1);
    ASSERT_TRUE(gf->isStruggling);
    // Taken inside the struggle, so any rise seen later must have happened during it.
    const float floor = gf->deadZoneRange;
    // The struggle lasts about 3 s. At 2.8 s it is still on, and five decays and two rises of the
    // floor would have shown by then.
    Seconds(2.8);
    EXPECT_EQ(gf->reelPercent, 50);
    EXPECT_EQ(gf->deadZoneRange, floor);
    Seconds(0.3);
    EXPECT_FALSE(gf->isStruggling);
    EXPECT_EQ(gf->tension, 0);
    // The count goes back to 0, not to the resting -1, because the fish is still on the line.
    EXPECT_EQ(gf->marginOfError, 0);
    EXPECT_FALSE(gf->tensionQte->enabled);
    EXPECT_TRUE(gf->spaceQte->enabled);
    EXPECT_TRUE(gf->reelReel->isPlaying());
    EXPECT_TRUE(gf->m_BigFisherman->GetBool("backToReel"));
    // Only now may the reel fall again, which shows that the decay was held and not switched off.
    Seconds(1);
    EXPECT_LT(gf->reelPercent, 50);
}

TEST_F(MiniGame, AFishLandedDuringAStruggleEndsItQuietly) {
    Hook();
    // One press adds 10, so 95 is enough for the press below to land the fish in the middle of the
    // struggle.
    gf->reelPercent = 95;
    gf->tension = 101;
    Frames(1);
    ASSERT_TRUE(gf->isStruggling);
    Press();
    EXPECT_TRUE(gf->isCatching);
    EXPECT_FALSE(gf->isStruggling);
    // Longer than the 3 s of a struggle. If the catch left it running, its end would bring back
    // the reel sound, the "Space" prompt and the backToReel flag.
    Seconds(3.5);
    EXPECT_FALSE(gf->reelReel->isPlaying());
    EXPECT_FALSE(gf->spaceQte->enabled);
    EXPECT_FALSE(gf->tensionQte->enabled);
    EXPECT_FALSE(gf->m_BigFisherman->GetBool("backToReel"));
    EXPECT_TRUE(Shown(gf->caughtButton));
    EXPECT_FALSE(gf->fishMissed);
}

// The rare fish comes when the draw is above the level's cap.
TEST_F(MiniGame, ACatchRecordsItsFishAndShowsTheButtonTwoSecondsLater) {
    // The draws sit on both sides of each cap, 50 at level 1 and 90 at level 11. A draw equal to
    // the cap still gives the common fish. The eleventh pointer is null for fish that set no extra
    // flag.
    struct Case {
        int level;
        int draw;
        const char* message;
        bool GameManager::*flag;
        bool GameManager::*eleventh;
        GameObjectRef GoneFishing::*fish;
    } cases[] = {
        {1, 50, "你抓住了 非鱼!", &GameManager::stageOne, nullptr, &GoneFishing::level1Fish},
        {1, 51, "你钓到了稀有的 银宠儿!", &GameManager::stageOneRare, nullptr, &GoneFishing::level1FishRare},
        {11, 90, "你抓住了 弗雷迪!", &GameManager::stageEleven, &GameManager::gotFreddi, &GoneFishing::level11Fish},
        {11, 91, "你钓到了稀有的 北suo鱼!", &GameManager::stageElevenRare, &GameManager::gotBoner,
         &GoneFishing::level11FishRare},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        gm->ResetForNewGame();
        gm->gotFreddi = gm->gotBoner = gm->gotFish = false;
        gm->fishLevel = c.level;
        Hook();
        // Written after Hook, because the cast makes a draw of its own that would replace it. It
        // gets a frame before the reel is filled.
        gf->generateRare = c.draw;
        Frames(1);
        gf->reelPercent = 100;
        Frames(1);
        EXPECT_EQ(gf->typeOfFishText->text, c.message);
        EXPECT_TRUE(gm->*c.flag);
        if (c.eleventh) EXPECT_TRUE(gm->*c.eleventh);
        // Also proves the other rows right: with a null pointer both comparisons expect false, so
        // a fish of level 1 sets neither flag.
        EXPECT_EQ(gm->gotFreddi, c.eleventh == &GameManager::gotFreddi);
        EXPECT_EQ(gm->gotBoner, c.eleventh == &GameManager::gotBoner);
        EXPECT_TRUE(gm->caughtFish && gm->gotFish);
        EXPECT_TRUE((gf->*c.fish)->activeSelf());
        EXPECT_TRUE(songs[2]->isPlaying());
        EXPECT_EQ(songs[1]->volume, 0);
        EXPECT_FALSE(gf->reelReel->isPlaying());
        EXPECT_EQ(gf->reelPercent, 0);
        // 1.9 s and then 0.15 s more lie on both sides of the 2 s delay.
        Seconds(1.9);
        EXPECT_FALSE(Shown(gf->caughtButton));
        Seconds(0.15);
        EXPECT_TRUE(Shown(gf->caughtButton));
        EXPECT_TRUE(gf->contUp);
        host->requests.clear();
        gf->CaughtTheFish();
        EXPECT_EQ(host->requests, std::vector<std::string>{"ShowAD_YS"});
        EXPECT_TRUE(songs[2]->isPlaying());  // the catch song is left to end by itself
        EXPECT_FALSE(songs[0]->isPlaying());
        EXPECT_FALSE(Shown(gf->caughtButton));
        EXPECT_FALSE((gf->*c.fish)->activeSelf());
        EXPECT_EQ(gf->typeOfFishText->text, "");
        EXPECT_TRUE(gf->canCast);
        Frames(1);
    }
}

// The pause menu's flag alone holds the game, even at a running time scale.
TEST_F(MiniGame, ThePauseMenuHoldsTheBiteAndTheReel) {
    WaitForBite();
    // Only the flag is set and the time scale is left alone, so the 2 s below really pass, twice
    // the length of the hook window.
    fp->GameIsPaused = true;
    const float left = gf->hookTimer;
    Seconds(2);
    Press();
    EXPECT_EQ(gf->hookTimer, left);
    EXPECT_FALSE(gf->fishOn);
    EXPECT_FALSE(gf->fishMissed);
    fp->GameIsPaused = false;
    // The window goes on with the time it had left, so a strike still succeeds after the pause.
    Press();
    EXPECT_TRUE(gf->fishOn);
    // Lifts the reel to about 10. At the 0.1 left by the strike there is no decay, and the check
    // below would hold even without the pause.
    Press();
    const float reel = gf->reelPercent;
    fp->GameIsPaused = true;
    // Time for four decays and two rises of the floor, none of which may happen.
    Seconds(2);
    Press();
    EXPECT_EQ(gf->reelPercent, reel);
    EXPECT_EQ(gf->deadZoneRange, -20);
}

// Outside the table the last tuning stays, but the floor is left at 0: the dead-zone timer runs
// while the reel is 0, so the wait for a bite itself loses the fish.
TEST_F(MiniGame, ALevelOutsideTheTableKeepsTheTuningWithTheFloorAtZero) {
    // A full round at level 1 comes first, so that there is a tuning to keep; it is then lost to
    // get back to ready.
    Hook();
    gf->deadZoneRange = 100;
    Seconds(3.1);
    gf->AdvanceToNext();
    // A name that is not a number sets level 0, which has no row in the table.
    ChooseLevel("none");
    ASSERT_EQ(gm->fishLevel, 0);
    Press();
    Seconds(2.05);
    EXPECT_TRUE(gf->cantHook);
    EXPECT_EQ(gf->deadZoneRange, 0);
    EXPECT_EQ(gf->fishName, "非鱼");
    EXPECT_EQ(gf->hookTimerSet, 1);
    // With about 0.05 s already gone since the cast ended, this comes to 2.95 s, just short of the
    // limit of 3 s; the next 0.2 s passes it.
    Seconds(2.9);
    EXPECT_FALSE(gf->fishMissed);
    Seconds(0.2);
    EXPECT_TRUE(gf->fishMissed);
}

}  // namespace fishing_test
