/*
 * Checks what taking an item changes: the game state, the item's sound, its icon, its text and
 * whether it can be used again. The first test goes through the player's ray and the "E" key,
 * while the others call BaseInteract directly and so test the item without the ray. All cases in a
 * table share one GameManager, so each reads a counter or flag that no earlier case has left
 * raised.
 */
#include <functional>

#include "ItemScene.h"
#include "game/interaction/Blade.h"
#include "game/interaction/Coconut.h"
#include "game/interaction/Crank.h"
#include "game/interaction/Dynamite.h"
#include "game/interaction/Frond.h"
#include "game/interaction/Jordan.h"
#include "game/interaction/Jordan_Itch.h"
#include "game/interaction/Key.h"
#include "game/interaction/Lighter.h"
#include "game/interaction/Seal.h"
#include "game/menus/PauseGame.h"

using namespace engine;
using namespace game;

namespace interaction_test {

using Collecting = ItemScene;

// Through the ray, as a player does it: the first "E" counts and plays the item's sound, and the
// item leaves the ray, so the second "E" finds nothing.
TEST_F(Collecting, EachItemCountsOnceThenLeavesTheRay) {
    Player();
    struct Case {
        const char* name;
        // Each class keeps its sound in a field of another name, so the row itself wires the sound
        // and hands back the common Item.
        std::function<Item*(AudioSource*)> make;
        std::function<int()> state;  // what the first use changes, read as a number
    } cases[] = {
        {"coconut",
         [this](AudioSource* s) {
             auto* c = PlaceAhead<Coconut>("Coconut");
             // The object to take out of the world is the coconut's own.
             c->coconut = c->gameObject;
             c->cocoPick = s;
             return c;
         },
         [this] { return gm->cocoNum; }},
        {"frond",
         [this](AudioSource* s) {
             auto* f = PlaceAhead<Frond>("Frond");
             f->frond = f->gameObject;
             f->branchCollect = s;
             return f;
         },
         [this] { return gm->frondNum; }},
        {"seal",
         [this](AudioSource* s) {
             auto* seal = PlaceAhead<Seal>("Seal");
             // The seal switches this collider on and off itself, so it needs the same one the ray
             // hits.
             seal->sealCol = seal->GetComponent<BoxCollider>();
             seal->sealSound = s;
             return seal;
         },
         [this] { return gm->sealNum; }},
        {"key", [this](AudioSource* s) { auto* k = PlaceAhead<Key>("Key"); k->keyCollect = s; return k; },
         [this] { return int(gm->hasKey); }},
        {"lighter", [this](AudioSource* s) { auto* l = PlaceAhead<Lighter>("Lighter"); l->lightCollect = s; return l; },
         [this] { return int(gm->hasLighter); }},
        {"dynamite", [this](AudioSource* s) { auto* d = PlaceAhead<Dynamite>("Dynamite"); d->dynaCollect = s; return d; },
         [this] { return int(gm->hasDynamite); }},
        {"crank", [this](AudioSource* s) { auto* c = PlaceAhead<Crank>("Crank"); c->getCrank = s; return c; },
         [this] { return int(gm->hasCrank); }},
        {"blade sets hasKnife", [this](AudioSource* s) { auto* b = PlaceAhead<Blade>("Blade"); b->bladeCollect = s; return b; },
         [this] { return int(gm->hasKnife); }},
        {"Jordan clears gotJordan",
         [this](AudioSource* s) {
             // Raised first, because Jordan's effect is to lower it; the negated state below then
             // goes from 0 to 1 like the other rows.
             gm->gotJordan = true;
             auto* j = PlaceAhead<Jordan>("Jordan");
             j->thisCollider = j->GetComponent<BoxCollider>();
             j->everything = s;
             return j;
         },
         [this] { return int(!gm->gotJordan); }},
        {"Jordan_Itch: her collider goes off",
         [this](AudioSource* s) {
             // Raised again after the Jordan row cleared it. This row is the last, so the check
             // after the loop reads exactly what Jordan_Itch left behind.
             gm->gotJordan = true;
             auto* j = PlaceAhead<Jordan_Itch>("JordanItch");
             j->thisCollider = j->GetComponent<BoxCollider>();
             j->everything = s;
             return j;
         },
         [] { return int(!GameObject::Find("JordanItch")->GetComponent<BoxCollider>()->enabled); }},
    };
    // Every row goes through the same steps: prompt shown and state 0, then state 1 with sound and
    // an empty prompt, then still 1 after another key press.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* sound = Sound(std::string(c.name) + " sound");
        Item* item = c.make(sound);
        Frames(1);
        // The frame before this lets the item start, which is when a seal hides itself. Showing it
        // any earlier would be undone, and the frame after lets the ray find it and set the
        // prompt.
        item->gameObject->SetActive(true);  // a seal waits hidden for its drawing
        Frames(1);
        EXPECT_EQ(prompt->text, item->promptMessage);
        EXPECT_EQ(c.state(), 0);
        PressE();
        EXPECT_EQ(c.state(), 1);
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_EQ(prompt->text, "");
        PressE();
        EXPECT_EQ(c.state(), 1);
        // Removed at once, so the next row's item is the only one in front of the player.
        DestroyImmediate(item->gameObject);
    }
    EXPECT_TRUE(gm->gotJordan) << "meeting Jordan_Itch writes nothing";
}

TEST_F(Collecting, ATakenToolShowsItsIconHidesWhatLayThereAndLeaves) {
    auto* slots = Object("CaveSlots")->AddComponent<InventoryCaveSlots>();
    // The icon and the flag are pointers to members, so one loop can check a different slot and a
    // different flag for each tool.
    struct Case {
        const char* name;
        std::function<Pickup*(GameObject* lying)> make;
        GameObjectRef InventoryCaveSlots::*icon;  // null: the tool has none
        bool GameManager::*flag;
        // False for the crank alone: its row ignores the lying object, which must then stay
        // active.
        bool leavesObject = true;  // hides an object of the world besides its own
    } cases[] = {
        {"key", [&](GameObject* o) { auto* k = Place<Key>("Key"); k->ics = slots; k->key = o; return k; },
         &InventoryCaveSlots::keyObj, &GameManager::hasKey},
        {"dynamite", [&](GameObject* o) { auto* d = Place<Dynamite>("Dynamite"); d->ics = slots; d->dynamite = o; return d; },
         &InventoryCaveSlots::dynamiteObj, &GameManager::hasDynamite},
        {"blade", [&](GameObject* o) { auto* b = Place<Blade>("Blade"); b->ics = slots; b->blade = o; return b; },
         &InventoryCaveSlots::bladeObj, &GameManager::hasKnife},
        {"crank: nothing lying apart from it", [&](GameObject*) { auto* c = Place<Crank>("Crank"); c->ics = slots; return c; },
         &InventoryCaveSlots::crankObj, &GameManager::hasCrank, false},
        {"lighter: no cave icon of its own", [&](GameObject* o) { auto* l = Place<Lighter>("Lighter"); l->lighter = o; return l; },
         nullptr, &GameManager::hasLighter},
    };
    // Each slot needs an object of its own before the first frame, because the loop below looks
    // through these references.
    for (GameObjectRef InventoryCaveSlots::*icon :
         {&InventoryCaveSlots::keyObj, &InventoryCaveSlots::dynamiteObj, &InventoryCaveSlots::bladeObj,
          &InventoryCaveSlots::crankObj})
        slots->*icon = Object("Icon");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* lying = Object("Lying");
        Pickup* tool = c.make(lying);
        Frames(1);
        // The icons are created without being hidden here, so the first frame must have done it.
        // The lighter has no icon and skips the check.
        if (c.icon) EXPECT_FALSE((slots->*c.icon)->activeSelf());
        tool->BaseInteract();
        EXPECT_TRUE(gm->*c.flag);
        if (c.icon) EXPECT_TRUE((slots->*c.icon)->activeSelf());
        EXPECT_EQ(lying->activeSelf(), !c.leavesObject);
        EXPECT_FALSE(tool->gameObject->activeSelf());
        EXPECT_EQ(line->text, tool->text);
    }
}

// The collider depends on two things, a running game and a seal not yet used. The test changes the
// pause first and then uses the seal, running a frame before each reading because the collider is
// brought up to date by frames.
TEST_F(Collecting, ASealsColliderIsOnOnlyWhileTheGameRunsAndTheSealIsLeft) {
    auto* pause = Object("PauseGame")->AddComponent<PauseGame>();
    auto* seal = Place<Seal>("Seal");
    auto* collider = seal->gameObject->AddComponent<BoxCollider>();
    auto* opens = Object("SealModel")->AddComponent<Animator>();
    seal->sealAnimController = opens;
    seal->sealCol = collider;
    seal->pg = pause;
    Frames(1);
    EXPECT_FALSE(seal->gameObject->activeSelf()) << "a seal starts hidden";
    // Shown by hand, as its drawing would do in the game; the collider is read only once the seal
    // is active and has had a frame.
    seal->gameObject->SetActive(true);
    Frames(1);
    EXPECT_TRUE(collider->enabled);
    pause->Pause();
    Frames(1);
    EXPECT_FALSE(collider->enabled);
    pause->Resume();
    Frames(1);
    EXPECT_TRUE(collider->enabled);
    seal->BaseInteract();
    EXPECT_TRUE(seal->interactedWith);
    EXPECT_TRUE(opens->GetBool("open"));
    EXPECT_EQ(line->text, seal->text);
    Frames(1);
    EXPECT_FALSE(collider->enabled);
    // Resuming turned the collider back on earlier. After the use it must not, or the seal could
    // be taken again following any pause.
    pause->Pause();
    pause->Resume();
    Frames(1);
    EXPECT_FALSE(collider->enabled);
}

}  // namespace interaction_test
