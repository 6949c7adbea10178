#pragma once
// The eleven fish levels: each level's fish, its tuning row and the game-state flags that record
// its catches. The mini-game, the completion log and the collection page all read this one table.
#include <array>

#include "game/state/GameManager.h"

namespace game {

struct FishLevel {
    const char* fishName;
    const char* rareFishName;
    int rareCap;
    float randomRangeEnd;
    float hookTimerSet;
    float reelMultiplier;
    float reelSubtractor;
    float tensionRangeEnd;
    float stopTimer;
    int marginOfErrorCap;
    float deadZoneAdder;
    bool GameManager::*common;
    bool GameManager::*rare;
};

struct FishCatalogue {
    static constexpr int levelCount = 11;
    static constexpr int slotCount = 2 * levelCount;

    // The row of level 1 to 11; null for any other level.
    static const FishLevel* Level(int level);
    // Either fish of the level has been caught.
    static bool Caught(const GameManager& gm, int level);
    // Collection slot 1 to 11 is the common fish of that level, 12 to 22 the rare fish of level slot - 11.
    static bool SlotFilled(const GameManager& gm, int slot);
    static bool AllCommon(const GameManager& gm);
    static bool AllRare(const GameManager& gm);
};

}  // namespace game
