/*
 * Checks the persistent game state: its registered fields and defaults, its bulk resets, the rules
 * it applies as scenes change, and that a single instance survives loads. Reset tests compare
 * snapshots of all int, float and bool fields, so a field changed by mistake fails just as a
 * missed one does. Scene tests start from a scene whose builder creates the manager and then load
 * others by index. Those mostly have no builder and come up empty, so what happens there comes
 * from the manager itself.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "SceneGame.h"
#include "FieldSnapshot.h"
#include "game/state/GameManager.h"

using namespace engine;
using namespace game;

namespace {

// Every field in declaration order with the default the component sets; resolution is a record
// of three zeros, registered member by member.
const std::vector<std::pair<const char*, int64_t>> kDefaults = {
    {"activeScene", 0}, {"lastSavedAddress", 0}, {"lastSavedFish", 1}, {"resolution.width", 0},
    {"resolution.height", 0}, {"resolution.refreshRate", 0}, {"resValue", 0}, {"quality", 0},
    {"frameRate", 0}, {"frameValue", 0}, {"musicVol", 0}, {"sfxVol", 0}, {"isFullscreen", 0}, {"isVSync", 0},
    {"isPhotoSensitive", 0}, {"isSpaceSensitive", 0}, {"gotFreddi", 0}, {"gotBoner", 0}, {"gotBalls", 0},
    {"gotConvo", 0}, {"gotFish", 0}, {"gotCommon", 0}, {"gotRare", 0}, {"gotAll", 0}, {"gotJordan", 0},
    {"firstFish", 1}, {"caughtFish", 0}, {"cocoNum", 0}, {"madeItToMannys", 0}, {"frondNum", 0}, {"sealNum", 0},
    {"hasCrank", 0}, {"hasKey", 0}, {"hasKnife", 0}, {"hasDynamite", 0}, {"hasLighter", 0}, {"goodEnding", 0},
    {"beatTheGame", 0}, {"fishEnding", 0}, {"fishLevel", 1}, {"stageOne", 0}, {"stageTwo", 0}, {"stageThree", 0},
    {"stageFour", 0}, {"stageFive", 0}, {"stageSix", 0}, {"stageSeven", 0}, {"stageEight", 0}, {"stageNine", 0},
    {"stageTen", 0}, {"stageEleven", 0}, {"stageOneRare", 0}, {"stageTwoRare", 0}, {"stageThreeRare", 0},
    {"stageFourRare", 0}, {"stageFiveRare", 0}, {"stageSixRare", 0}, {"stageSevenRare", 0}, {"stageEightRare", 0},
    {"stageNineRare", 0}, {"stageTenRare", 0}, {"stageElevenRare", 0}, {"overrideThis", 0}};

// Each name also has a partner field with "Rare" appended, so the reset test can build both names
// from this list.
const char* const kStages[] = {"stageOne", "stageTwo", "stageThree", "stageFour", "stageFive", "stageSix",
                               "stageSeven", "stageEight", "stageNine", "stageTen", "stageEleven"};

}  // namespace

// Guards names, order and defaults together, so adding, moving or removing a registered field
// means changing kDefaults too.
TEST(GameManager, FieldsComeInDeclarationOrderWithTheirDefaults) {
    Engine engine;
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    std::vector<const FieldInfo*> fields = gm->Type().AllFields();
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(fields.size(), kDefaults.size());
    FieldSnapshot values = Snapshot(*gm);
    const std::byte* previous = nullptr;
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(kDefaults[i].first);
        EXPECT_EQ(fields[i]->name, kDefaults[i].first);
        // Floats are compared by their bits. A volume of 0.0 has all bits clear, so the table can
        // list it as a plain 0.
        EXPECT_EQ(values[kDefaults[i].first], kDefaults[i].second);
        auto* at = static_cast<const std::byte*>(fields[i]->Address(*gm));
        // Each field must lie at a higher address than the one before, which ties registration
        // order to the layout in memory. The null start lets the first field pass.
        EXPECT_LT(previous, at) << "declared out of order";
        previous = at;
    }
    EXPECT_EQ(values["resolution.width"] + values["resolution.height"] + values["resolution.refreshRate"], 0);
    // No frame has run, so the component registers itself as the instance as soon as it is added.
    EXPECT_EQ(GameManager::gameManagerInstance.Get(), gm);
}

// Applies each reset to a manager whose fields were all moved off their defaults, then requires
// the listed fields to have the listed values and the rest to be unchanged.
TEST(GameManager, EachBulkResetSetsExactlyItsFields) {
    using Changes = std::vector<std::pair<std::string, int64_t>>;
    // The carried items and the ending flag are shared by the new game, do not load, fishing
    // continue and fishing quit cases. Each call returns a fresh list.
    auto carried = [] {
        return Changes{{"hasCrank", 0}, {"hasKey", 0}, {"hasKnife", 0}, {"hasDynamite", 0}, {"hasLighter", 0},
                       {"goodEnding", 0}};
    };
    Changes newGame = {{"cocoNum", 0},   {"frondNum", 0},   {"sealNum", 0},  {"madeItToMannys", 0},
                       {"beatTheGame", 0}, {"firstFish", 1}, {"caughtFish", 0}, {"fishLevel", 1},
                       {"lastSavedFish", 1}};
    for (auto& c : carried()) newGame.push_back(c);
    // Eleven stages with their rare partners add 22 entries to the 15 already there.
    for (const char* stage : kStages) {
        newGame.push_back({stage, 0});
        newGame.push_back({std::string(stage) + "Rare", 0});
    }
    Changes doNotLoad = newGame;
    // Snapshots store floats as bits, and 0x3F800000 is 1.0f, so this reset turns both volumes
    // fully up. The saved address goes back to 0 here, while quitting from fishing sets it to 3.
    doNotLoad.insert(doNotLoad.end(), {{"musicVol", 0x3F800000}, {"sfxVol", 0x3F800000}, {"lastSavedAddress", 0}});
    Changes quit = {{"caughtFish", 0}, {"cocoNum", 0}, {"frondNum", 0}, {"sealNum", 0}, {"lastSavedAddress", 3}};
    for (auto& c : carried()) quit.push_back(c);

    // An empty change list, as for level entries 3 and 0, asserts that the reset leaves the whole
    // state alone.
    struct Case {
        const char* reset;
        void (*apply)(GameManager&);
        Changes changes;
    } cases[] = {
        {"new game", [](GameManager& g) { g.ResetForNewGame(); }, newGame},
        {"do not load", [](GameManager& g) { g.ResetForDoNotLoad(); }, doNotLoad},
        {"level entry 4", [](GameManager& g) { g.ResetForLevelEntry(4); }, {{"cocoNum", 0}}},
        {"level entry 13", [](GameManager& g) { g.ResetForLevelEntry(13); }, {{"frondNum", 0}}},
        {"level entry 18", [](GameManager& g) { g.ResetForLevelEntry(18); }, {{"sealNum", 0}}},
        {"level entry 22", [](GameManager& g) { g.ResetForLevelEntry(22); }, {{"hasLighter", 0}}},
        {"level entry 23", [](GameManager& g) { g.ResetForLevelEntry(23); },
         {{"goodEnding", 0}, {"hasCrank", 0}, {"hasKey", 0}, {"hasKnife", 0}, {"hasDynamite", 0}}},
        {"level entry 3", [](GameManager& g) { g.ResetForLevelEntry(3); }, {}},
        {"level entry 0", [](GameManager& g) { g.ResetForLevelEntry(0); }, {}},
        {"fishing continue", [](GameManager& g) { g.ResetForFishingContinue(); }, carried()},
        {"fishing quit to menu", [](GameManager& g) { g.ResetForFishingQuit(); }, quit},
        {"continue after death", [](GameManager& g) { g.ResetForContinueAfterDeath(); }, {{"sealNum", 0}}},
        {"conch", [](GameManager& g) { g.ResetForConch(); }, {{"cocoNum", 0}, {"firstFish", 1}, {"caughtFish", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reset);
        // A new engine and manager for each case keep one reset's writes out of the next, and keep
        // the new manager from counting as a second copy.
        Engine engine;
        auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Every field away from its default, so each reset has something to set back.
        for (auto& [name, value] : kDefaults) SetField(*gm, name, value == 0 ? 7 : 0);
        // Replaces the volumes written by the loop with one that is neither the default 0 nor the
        // 1.0 that a reset sets.
        gm->musicVol = gm->sfxVol = 0.25f;
        gm->resolution = {800, 600, 60};
        FieldSnapshot expected = Snapshot(*gm);
        // The expectation is the state just before the reset with the listed changes laid over it.
        // If quitting changes lastSavedAddress from 7 to 3, only that entry differs for it, and
        // fields not listed must keep their value.
        for (auto& [name, value] : c.changes) expected[name] = value;
        c.apply(*gm);
        EXPECT_EQ(Snapshot(*gm), expected);
    }
}

// Loads each scene from a fresh game and checks which ones move the continue point, mark the game
// as beaten or record the arrival at scene 8.
TEST(GameManager, EveryFrameRuleFollowsTheActiveScene) {
    struct Case {
        int scene;
        int continuePoint;  // lastSavedAddress after the scene has run, from 5 before it
        bool beatTheGame;
        bool madeItToMannys;
    } cases[] = {
        {0, 5, false, false},  {1, 5, false, false},  {2, 5, false, false},  {19, 5, false, false},
        {24, 5, false, false}, {25, 5, false, false}, {31, 5, false, false}, {32, 5, false, false},
        {33, 5, false, false}, {34, 5, true, false},  {37, 5, true, false},  {38, 5, false, false},
        {39, 5, false, false}, {40, 5, false, false}, {3, 3, false, false},  {8, 8, false, true},
        {18, 18, false, false}, {20, 20, false, false}, {35, 35, false, false}, {36, 36, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        SceneGame game;
        // Only scene 0 creates a manager, so the one checked after the load must have been carried
        // over from there.
        game.scenes->builders[0] = [] { GameObject::Create("GameManager")->AddComponent<GameManager>(); };
        game.Load(0);
        Ref<GameManager> gm = GameManager::gameManagerInstance;
        ASSERT_TRUE(gm);
        // No scene in the table has index 5, so a 5 afterwards means the scene left the continue
        // point alone, and any other value was written by the rule.
        gm->lastSavedAddress = 5;
        game.Load(c.scene);
        // Load has already run one frame. Two more show that the result holds when the rule runs
        // again.
        game.Frames(2);
        EXPECT_EQ(gm->activeScene, c.scene);
        EXPECT_EQ(gm->lastSavedAddress, c.continuePoint);
        EXPECT_EQ(gm->beatTheGame, c.beatTheGame);
        // The same scenes, 34 and 37, set both endings, so one column of the table serves for both
        // flags.
        EXPECT_EQ(gm->fishEnding, c.beatTheGame);
        EXPECT_EQ(gm->madeItToMannys, c.madeItToMannys);
        // Leaving the scene never clears what the rule set.
        game.Load(1);
        EXPECT_EQ(gm->lastSavedAddress, c.continuePoint);
        EXPECT_EQ(gm->beatTheGame, c.beatTheGame);
        EXPECT_EQ(gm->fishEnding, c.beatTheGame);
        EXPECT_EQ(gm->madeItToMannys, c.madeItToMannys);
    }
}

// Starts from the default instead of a set value: the same manager passes through three scenes
// that must not count, then through one that does.
TEST(GameManager, FreshInstanceHasNoContinuePointUntilAPlayableScene) {
    SceneGame game;
    game.scenes->builders[0] = [] { GameObject::Create("GameManager")->AddComponent<GameManager>(); };
    game.Load(0);
    Ref<GameManager> gm = GameManager::gameManagerInstance;
    for (int scene : {1, 2, 19}) {
        game.Load(scene);
        EXPECT_EQ(gm->lastSavedAddress, 0);
    }
    game.Load(4);
    EXPECT_EQ(gm->lastSavedAddress, 4);
}

TEST(GameManager, SceneThatBringsItsOwnCopyKeepsTheFirstInstance) {
    SceneGame game;
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    std::vector<Ref<GameObject>> placed;
    auto placeCopy = [&] {
        GameObject* o = GameObject::Create("GameManager");
        // Marks each copy. If a newcomer replaced the first manager or passed its state on,
        // cocoNum would read 99 instead of the 2 set below.
        o->AddComponent<GameManager>()->cocoNum = 99;
        placed.emplace_back(o);
    };
    game.scenes->builders[0] = placeCopy;
    game.scenes->builders[3] = placeCopy;
    game.Load(0);
    Ref<GameManager> first = GameManager::gameManagerInstance;
    ASSERT_TRUE(first);
    first->cocoNum = 2;
    first->hasKey = true;

    for (int scene : {3, 0}) {  // a new scene with a copy, then the first scene entered again
        SCOPED_TRACE(scene);
        // The load includes one frame, and by its end the extra copy must already be gone.
        game.Load(scene);
        EXPECT_EQ(GameManager::gameManagerInstance, first);
        EXPECT_FALSE(placed.back()) << "the newcomer's object is destroyed";
        EXPECT_EQ(FindObjectsOfType<GameManager>().size(), 1u);
        EXPECT_EQ(first->cocoNum, 2);
        EXPECT_TRUE(first->hasKey);
        // Living in the persistent scene is what keeps the manager alive when a load replaces the
        // current scene.
        EXPECT_EQ(first->gameObject->scene(), &game.engine.persistentScene());
    }
}
