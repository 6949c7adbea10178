/*
 * Checks which objects outlive a scene load and what entering a level clears. Each test registers
 * builders by scene index, before the Load that needs them, then loads scenes in a chosen order.
 * Afterwards it looks at Refs, which turn false once their object is destroyed, at the persistent
 * scene, at the GameManager or at the log. The log history is shared, so a test that counts lines
 * clears it just before the load in question.
 */
#include <gtest/gtest.h>

#include "SceneGame.h"
#include "engine/core/Log.h"
#include "game/state/DontDestroyOnSelectedScenes.h"
#include "game/state/GameManager.h"
#include "game/state/ResetObjects.h"
#include "game/state/SaveMe.h"
#include "game/state/SaveMe1.h"
#include "game/state/SaveMe2.h"

using namespace engine;
using namespace game;

namespace {

// Notes every Start and Update of the object it sits on.
struct Probe : Behaviour {
    // Must be set before the first Start, since both callbacks write through it unchecked.
    std::vector<std::string>* log = nullptr;
    void Start() override { log->push_back(gameObject->name + " start"); }
    void Update() override { log->push_back(gameObject->name + " update"); }
};

// The three kinds keep their instance in statics with different names, so the typed test picks the
// right one by type here.
template <class T>
Ref<T>& InstanceOf() {
    if constexpr (std::is_same_v<T, SaveMe>) return SaveMe::saveMeInstance;
    else if constexpr (std::is_same_v<T, SaveMe1>) return SaveMe1::saveMe1Instance;
    else return SaveMe2::saveMe2Instance;
}

template <class T>
class SaveMeKind : public ::testing::Test {};
using SaveMeKinds = ::testing::Types<SaveMe, SaveMe1, SaveMe2>;
TYPED_TEST_SUITE(SaveMeKind, SaveMeKinds);

// Counts lines equal to the text in full, over the whole history since it was last cleared.
int CountLines(const std::string& text) {
    int n = 0;
    for (const LogLine& line : Debug::History()) n += line.text == text;
    return n;
}

}  // namespace

TYPED_TEST(SaveMeKind, SecondCopyIsDestroyedBeforeItRuns) {
    SceneGame game;
    std::vector<std::string> log;
    std::vector<Ref<GameObject>> made;
    auto place = [&](const char* name) {
        // The builder runs later, inside Load, when place has long returned, so name is captured
        // by value; log and made belong to the test and are captured by reference.
        return [&, name] {
            GameObject* o = GameObject::Create(name);
            o->AddComponent<TypeParam>();
            o->AddComponent<Probe>()->log = &log;
            // Holds a Ref instead of a pointer, so that the test can ask about the second object
            // after it has been destroyed.
            made.emplace_back(o);
        };
    };
    game.scenes->builders[0] = place("first");
    game.scenes->builders[5] = place("second");
    game.Load(0);
    game.Load(5);
    game.Frames(1);

    ASSERT_TRUE(made[0]);
    EXPECT_EQ(InstanceOf<TypeParam>().Get(), made[0]->GetComponent<TypeParam>());
    EXPECT_EQ(made[0]->scene(), &game.engine.persistentScene());
    EXPECT_FALSE(made[1]);
    // No start and no update means that the copy was gone before its first frame, not merely
    // removed later.
    EXPECT_EQ(std::count(log.begin(), log.end(), "second start"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "second update"), 0);
    // With one update from Frames(1), the two loads account for the other two. The surviving
    // object therefore misses no update, and gets none twice, while the scene changes around it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "first update"), 3);
}

TEST(SaveMeKinds, EachKindKeepsItsOwnSingleInstance) {
    SceneGame game;
    Ref<GameObject> a, b, c;
    // All three are made in one scene, so a slot shared between kinds would make a later one count
    // as a duplicate of an earlier one.
    game.scenes->builders[0] = [&] {
        a = GameObject::Create("SAVE ME");
        a->AddComponent<SaveMe>();
        b = GameObject::Create("SAVE ME 2");
        b->AddComponent<SaveMe1>();
        c = GameObject::Create("SAVEME3");
        c->AddComponent<SaveMe2>();
    };
    game.Load(0);
    game.Load(6);
    EXPECT_TRUE(a && b && c);
    EXPECT_EQ(game.engine.persistentScene().Objects().size(), 3u);
}

TEST(DontDestroyOnSelectedScenes, KeepsTheOldInstanceOnlyInListedScenes) {
    // The old keeper is always made in scene 0 as "music". Its fate depends on the scene loaded,
    // and the newcomer's on both the scene and the name: in scene 3 even the one with the same
    // name goes, and the duplicate line is still logged once.
    struct Case {
        const char* what;
        int scene;              // 1 and 2 are listed, 3 is not
        const char* newcomer;   // instanceName of a keeper placed in that scene, or null
        bool oldAlive, newAlive;
        int duplicateLines;
    } cases[] = {
        {"listed scene, same instance name", 1, "music", true, false, 1},
        {"listed scene, other instance name", 1, "ambience", true, true, 0},
        {"listed scene, no newcomer", 2, nullptr, true, false, 0},
        {"unlisted scene, same instance name", 3, "music", false, false, 1},
        {"unlisted scene, no newcomer", 3, nullptr, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Scene 4 exists but is given no name here, which makes it a scene off the list for the
        // last step.
        SceneGame game(5, {{0, "Home"}, {1, "Beach"}, {2, "Cave"}, {3, "Shack"}});
        auto keeper = [](const std::string& instance) {
            GameObject* o = GameObject::Create("Keeper");
            auto* k = o->AddComponent<DontDestroyOnSelectedScenes>();
            k->sceneNames = {"Home", "Beach", "Cave"};
            k->instanceName = instance;
            return Ref<GameObject>(o);
        };
        Ref<GameObject> old, newcomer;
        game.scenes->builders[0] = [&] { old = keeper("music"); };
        // Without a newcomer its Ref stays empty, so the expected newAlive of false holds for
        // those rows as well.
        if (c.newcomer) game.scenes->builders[c.scene] = [&] { newcomer = keeper(c.newcomer); };
        game.Load(0);
        game.Frames(1);
        // Drops what the first scene logged, so that the count covers only the load under test.
        Debug::ClearHistory();
        game.Load(c.scene);
        game.Frames(1);
        EXPECT_EQ(static_cast<bool>(old), c.oldAlive);
        EXPECT_EQ(static_cast<bool>(newcomer), c.newAlive);
        EXPECT_EQ(CountLines("Duplicate object in loaded scene, deleting now..."), c.duplicateLines);
        if (old) {
            EXPECT_EQ(old->scene(), &game.engine.persistentScene());
        }

        // Whatever survived goes once a scene off the list loads.
        game.Load(4);
        EXPECT_FALSE(old);
        EXPECT_FALSE(newcomer);
    }
}

TEST(DontDestroyOnSelectedScenes, TwoKeptCopiesMeetingInOneNotificationLeaveOne) {
    // Both came from the same scene and both listen; the first to hear removes the other, whose
    // listener must then not run.
    SceneGame game(3, {{0, "Home"}, {1, "Beach"}});
    std::vector<Ref<GameObject>> made;
    game.scenes->builders[0] = [&] {
        for (int i = 0; i < 2; ++i) {
            GameObject* o = GameObject::Create("Keeper");
            auto* k = o->AddComponent<DontDestroyOnSelectedScenes>();
            k->sceneNames = {"Home", "Beach"};
            k->instanceName = "music";
            made.emplace_back(o);
        }
    };
    game.Load(0);
    game.Frames(1);
    // Both copies must still be alive at this point: had one been removed in scene 0, its line
    // would be cleared here and the count below would be 0 instead of 1.
    Debug::ClearHistory();
    game.Load(1);
    // The copy made first is the one that stays, so the order in which the listeners are told is
    // part of what is checked.
    EXPECT_TRUE(made[0]);
    EXPECT_FALSE(made[1]);
    EXPECT_EQ(CountLines("Duplicate object in loaded scene, deleting now..."), 1);
}

// A level clears its own row on every entry, and never another level's.
TEST(ResetObjects, ClearsWhatTheLevelHoldsOnEveryEntry) {
    // Rows for levels 4 and 23 include a second entry, such as 4, 1, 4: the level must clear its
    // item again and not only the first time. Each row also states the items that must be left
    // alone.
    struct Case {
        const char* what;
        std::vector<int> before;  // scenes played before the level, in order
        int level;
        bool coconuts, lighter, key;  // still carried after entering (all carried before)
    } cases[] = {
        {"reached from the previous level", {3}, 4, false, true, true},
        {"continued from the main menu", {4, 1}, 4, false, true, true},
        {"retried after a death", {4, 19}, 4, false, true, true},
        {"a level whose index clears nothing", {3}, 3, true, true, true},
        {"the cave entered from the lighthouse", {22}, 23, true, true, false},
        {"the cave continued", {23, 1}, 23, true, true, false},
        {"the lighthouse continued", {22, 1}, 22, true, false, true},
        {"the lighthouse reached from the results", {21}, 22, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneGame game;
        // Scene 0 is loaded first in each row, so the manager exists before a level's ResetObjects
        // runs.
        game.scenes->builders[0] = [] { GameObject::Create("GameManager")->AddComponent<GameManager>(); };
        for (int level : {3, 4, 22, 23})
            game.scenes->builders[level] = [] { GameObject::Create("Reset")->AddComponent<ResetObjects>(); };
        game.Load(0);
        for (int scene : c.before) game.Load(scene);
        Ref<GameManager> gm = GameManager::gameManagerInstance;
        gm->cocoNum = 3;
        // Everything is handed over after the earlier scenes have run, so whatever is missing
        // afterwards was cleared by the last load and not by a scene in before.
        gm->hasLighter = gm->hasKey = true;
        game.Load(c.level);
        // The value 3 only marks the coconuts as untouched; any other number counts as cleared.
        EXPECT_EQ(gm->cocoNum == 3, c.coconuts);
        EXPECT_EQ(gm->hasLighter, c.lighter);
        EXPECT_EQ(gm->hasKey, c.key);
        // Holds for level 3 too, so the address is recorded even where nothing is cleared.
        EXPECT_EQ(gm->lastSavedAddress, c.level);
    }
}
