/*
 * Checks two level scripts against the flags of one GameManager per test. CaveCheck must hide a
 * tool whose flag is set, and Ballpit must clear gotBalls on the first entry and then be disabled.
 * Flags are set first, frames run, and the tools or flags are read back.
 */
#include "PlayerRig.h"
#include "game/player/Ballpit.h"
#include "game/player/CaveCheck.h"
#include "game/state/GameManager.h"

namespace player_test {

namespace {

class LevelPieces : public PlayerRig {
protected:
    GameManager* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
};

struct CarriedCase {
    const char* name;
    bool GameManager::*carried;
    int hidden;  // 0 crank, 1 key, 2 knife, 3 dynamite; -1 none
};

const CarriedCase kCarried[] = {
    {"nothing carried shows every tool", nullptr, -1},
    {"the crank", &GameManager::hasCrank, 0},
    {"the key", &GameManager::hasKey, 1},
    {"the knife", &GameManager::hasKnife, 2},
    {"the dynamite", &GameManager::hasDynamite, 3},
};

}  // namespace

TEST_F(LevelPieces, TheCaveHidesOnlyTheToolsAlreadyCarried) {
    for (const CarriedCase& c : kCarried) {
        GameObject* tools[4];
        for (GameObject*& t : tools) t = GameObject::Create("Tool");
        auto* check = GameObject::Create("CaveCheck")->AddComponent<CaveCheck>();
        check->crank = tools[0];
        check->key = tools[1];
        check->knife = tools[2];
        check->dynamite = tools[3];
        // The manager is shared by all cases, so a flag left from the case before would hide a
        // second tool.
        gm->hasCrank = gm->hasKey = gm->hasKnife = gm->hasDynamite = false;
        if (c.carried) gm->*c.carried = true;
        Frames(1);
        // With hidden at -1 the comparison is true for 0 to 3, so all four tools must stay active.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(tools[i]->activeSelf(), i != c.hidden) << c.name << ", tool " << i;
        check->enabled = false;
    }
}

// The ball pit gives the balls up on the first entry of the visit only.
TEST_F(LevelPieces, TheBallPitClearsTheBallsOnTheFirstEntryOnly) {
    BoxCollider* box = Box("BallPit", {0, 1, 10}, {4, 2, 4});
    box->isTrigger = true;
    auto* pit = box->gameObject->AddComponent<Ballpit>();
    gm->gotBalls = true;
    Frames(2);
    EXPECT_TRUE(gm->gotBalls) << "outside";
    Teleport({0, 0, 10});
    Frames(1);
    EXPECT_FALSE(gm->gotBalls);
    EXPECT_FALSE(pit->enabled);
    // Leaving first makes the next teleport a fresh entry, and setting the flag again lets a
    // second clearing show.
    Teleport({0, 0, 0});
    Frames(1);
    gm->gotBalls = true;
    Teleport({0, 0, 10});
    Frames(2);
    EXPECT_TRUE(gm->gotBalls) << "a second entry changes nothing";
}

}  // namespace player_test
