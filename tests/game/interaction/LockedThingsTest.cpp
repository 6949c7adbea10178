/*
 * Checks things that swap a locked form for an open one when the game state allows it, and a guard
 * that steps aside at a given count. Both are driven by polling: a test changes a flag or a
 * counter on the game manager, steps a frame and looks at which objects are active. The first test
 * covers the flags each box needs, alone and together, and the second the exact count and the
 * guard's removal. The game manager is shared by all cases of a test, so each case sets it up
 * first.
 */
#include <functional>
#include <vector>

#include "ItemScene.h"
#include "game/interaction/BoxGuard.h"
#include "game/interaction/Corpse.h"
#include "game/interaction/Gate.h"
#include "game/interaction/Valve.h"

using namespace engine;
using namespace game;

namespace interaction_test {

using LockedThings = ItemScene;

TEST_F(LockedThings, EachOpensOnlyWithWhatOpensIt) {
    using Flags = std::vector<bool GameManager::*>;
    struct Case {
        const char* name;
        std::function<LockedBox*()> make;
        // Flags raised together after the box has spent one frame without them; an empty list
        // leaves the game as reset.
        Flags held;
        bool opens;
    } cases[] = {
        {"gate, nothing held", [this] { return Place<Gate>("Gate"); }, {}, false},
        {"gate, the crank", [this] { return Place<Gate>("Gate"); }, {&GameManager::hasCrank}, false},
        {"gate, the key", [this] { return Place<Gate>("Gate"); }, {&GameManager::hasKey}, true},
        {"valve, the key", [this] { return Place<Valve>("Valve"); }, {&GameManager::hasKey}, false},
        {"valve, the crank", [this] { return Place<Valve>("Valve"); }, {&GameManager::hasCrank}, true},
        {"corpse, blade and dynamite", [this] { return Place<Corpse>("Corpse"); },
         {&GameManager::hasKnife, &GameManager::hasDynamite}, false},
        {"corpse, blade and lighter", [this] { return Place<Corpse>("Corpse"); },
         {&GameManager::hasKnife, &GameManager::hasLighter}, false},
        {"corpse, dynamite and lighter, a crank and a key", [this] { return Place<Corpse>("Corpse"); },
         {&GameManager::hasDynamite, &GameManager::hasLighter, &GameManager::hasCrank, &GameManager::hasKey}, false},
        {"corpse, blade, dynamite and lighter", [this] { return Place<Corpse>("Corpse"); },
         {&GameManager::hasKnife, &GameManager::hasDynamite, &GameManager::hasLighter}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the crank from the second row would still be held in "valve, the key" and
        // open a valve that should stay shut.
        gm->ResetForNewGame();
        LockedBox* box = c.make();
        GameObject* locked = Object("Locked");
        box->lockedBox = locked;
        // Starts active on purpose: the check after the first frame then shows that the box itself
        // hides its open form.
        GameObject* open = Object("Open");
        box->openBox = open;
        Frames(1);
        EXPECT_TRUE(locked->activeSelf());
        EXPECT_FALSE(open->activeSelf());
        for (bool GameManager::*flag : c.held) gm->*flag = true;
        Frames(1);
        EXPECT_EQ(open->activeSelf(), c.opens);
        EXPECT_EQ(locked->activeSelf(), !c.opens);
        // For a box that stays locked this changes nothing; for an open one it undoes the swap,
        // which the next frame has to make again.
        locked->SetActive(true);  // an open one holds its open form every frame
        Frames(1);
        EXPECT_EQ(locked->activeSelf(), !c.opens);
        box->BaseInteract();
        EXPECT_EQ(line->text, box->text) << "open or locked, it still has its say";
        // 5.1 * 60 is 306 frames, which pass before the next box speaks on the same message line.
        Seconds(5.1);
    }
}

// The guards are left unwired, as in a level file, which cannot reach the game state that the
// first scene brought along: they find it themselves.
TEST_F(LockedThings, TheBoxGuardStandsAsideAtExactlyThreeCoconuts) {
    struct Case {
        const char* name;
        int atStart;
        std::vector<int> counts;  // cocoNum in the frames that follow
        // Counts frames from 1: with {2, 3} the guard sees 3 in the second, so the value is 2.
        // "Entered with four" never passes through 3, which shows that more than three is not
        // enough.
        int goneAfter;            // the frame by which the guard is gone, 0 for never
    } cases[] = {
        {"three picked one by one", 0, {1, 2, 3}, 3},
        {"entered with two, the third picked here", 2, {2, 3}, 2},
        {"entered with four", 4, {4, 5, 6}, 0},
        {"entered with three", 3, {3}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->cocoNum = c.atStart;
        auto* guard = Place<BoxGuard>("BoxGuard");
        // Kept because the guard component removes itself; its object stays and can still be asked
        // whether the component is there.
        GameObject* post = guard->gameObject;
        GameObject* blocker = Object("Driftwood");
        // What the guard hides is this separate object, not the one it sits on.
        guard->thisGuard = blocker;
        Frames(1);
        for (size_t i = 0; i < c.counts.size(); ++i) {
            gm->cocoNum = c.counts[i];
            Frames(1);
            // With goneAfter 3 the indexes 0 and 1 give 1 and 2, still standing, and index 2 gives
            // 3, gone. A goneAfter of 0 makes this false in each frame.
            const bool gone = c.goneAfter && int(i) + 1 >= c.goneAfter;
            EXPECT_EQ(blocker->activeSelf(), !gone) << "frame " << i + 1;
        }
        if (c.goneAfter) {
            EXPECT_EQ(post->GetComponent<BoxGuard>(), nullptr) << "the guard removes itself";
            // Offers the blocker again with the count at exactly three; a guard still at work
            // would hide it in the next frame.
            blocker->SetActive(true);
            gm->cocoNum = 3;
            Frames(1);
            EXPECT_TRUE(blocker->activeSelf()) << "the check ended with the guard";
        }
    }
}

}  // namespace interaction_test
