/*
 * Holds one row of tuning values and two catch flags per fish level, and answers from it what has
 * been caught. The flags are pointers to members of GameManager, so the table stays constant while
 * the catches live in the instance passed in. Level turns a level number into a row for Caught and
 * SlotFilled; AllCommon and AllRare scan the whole table.
 */
#include "game/fishing/FishCatalogue.h"

#include <algorithm>

namespace game {

namespace {
using G = GameManager;
// Level finds a row by position alone, so moving a row changes the level and the collection slots
// it serves. A table with too few rows still compiles, but the missing ones have null flag
// pointers, which must not be followed.
constexpr std::array<FishLevel, FishCatalogue::levelCount> levels{{
    {"非鱼", "银宠儿", 50, 10, 1, 2, 0.4f, 1, 3, 10, 3, &G::stageOne, &G::stageOneRare},
    {"一条青鱼", "钢蓝青鱼", 60, 15, 0.9f, 1.6f, 0.7f, 2, 3, 10, 3.5f, &G::stageTwo, &G::stageTwoRare},
    {"一条三文鱼", "粉红圭鱼", 63, 20, 0.8f, 1.6f, 0.7f, 2.5f, 2.5f, 10, 3.5f, &G::stageThree, &G::stageThreeRare},
    {"suo鱼", "大银suo鱼", 65, 25, 0.75f, 1.3f, 1, 3, 2.5f, 8, 4, &G::stageFour, &G::stageFourRare},
    {"一条雪鱼", "幽灵白雪鱼", 67, 25, 0.7f, 1, 1.5f, 4, 2, 8, 4.5f, &G::stageFive, &G::stageFiveRare},
    {"腔棘鱼", "紫鳞腔棘鱼", 70, 30, 0.65f, 0.97f, 1.53f, 5, 2, 6, 4.5f, &G::stageSix, &G::stageSixRare},
    {"黄qi金枪鱼", "蓝qi金枪鱼", 73, 30, 0.6f, 0.95f, 1.55f, 6, 1.5f, 6, 4.55f, &G::stageSeven, &G::stageSevenRare},
    {"一条大比目鱼", "白金大比目鱼", 77, 30, 0.55f, 0.93f, 1.57f, 7, 1.5f, 4, 4.6f, &G::stageEight, &G::stageEightRare},
    {"剑鱼", "南瓜剑鱼", 80, 30, 0.5f, 0.9f, 1.59f, 8, 1, 4, 4.65f, &G::stageNine, &G::stageNineRare},
    {"石斑鱼", "歌利亚", 85, 30, 0.4f, 0.8f, 1.6f, 9, 1, 3, 4.7f, &G::stageTen, &G::stageTenRare},
    {"弗雷迪", "北suo鱼", 90, 30, 0.4f, 0.8f, 1.62f, 10, 1, 2, 4.7f, &G::stageEleven, &G::stageElevenRare},
}};
}  // namespace

const FishLevel* FishCatalogue::Level(int level) {
    if (level < 1 || level > levelCount) return nullptr;
    // Levels count from 1 and the array from 0: level 11 is element 10.
    return &levels[static_cast<size_t>(level - 1)];
}

bool FishCatalogue::Caught(const GameManager& gm, int level) {
    const FishLevel* row = Level(level);
    // The row is tested before its flags, so an unknown level counts as not caught.
    return row && (gm.*row->common || gm.*row->rare);
}

bool FishCatalogue::SlotFilled(const GameManager& gm, int slot) {
    if (slot < 1 || slot > slotCount) return false;
    const bool rare = slot > levelCount;
    // The range check above guarantees a row here. Slot 15 is the rare fish of level 15 - 11 = 4,
    // whose common fish is slot 4.
    const FishLevel& row = *Level(rare ? slot - levelCount : slot);
    return gm.*(rare ? row.rare : row.common);
}

bool FishCatalogue::AllCommon(const GameManager& gm) {
    return std::all_of(levels.begin(), levels.end(), [&](const FishLevel& row) { return gm.*row.common; });
}

bool FishCatalogue::AllRare(const GameManager& gm) {
    return std::all_of(levels.begin(), levels.end(), [&](const FishLevel& row) { return gm.*row.rare; });
}

}  // namespace game
