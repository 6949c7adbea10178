/*
 * Checks that the inventory icons and numbers follow the game state. Each test sets counters or
 * flags on the game manager, creates slot components and wires them to plain objects, steps some
 * frames, then reads which objects are active and what the number says. Counters and the lighter's
 * flag are read by the slots as frames pass, while the key's icon is brought out by the pickup
 * itself. How many frames pass between a change and its check is part of what is tested, as is
 * whether a value was set before or after the slot was created.
 */
#include <functional>

#include "ItemScene.h"
#include "game/interaction/InventoryCaveSlots.h"
#include "game/interaction/InventoryLighterSlot.h"
#include "game/interaction/InventoryOneSlot.h"
#include "game/interaction/InventorySealSlot.h"
#include "game/interaction/InventoryTwoSlot.h"
#include "game/interaction/Key.h"

using namespace engine;
using namespace game;

namespace interaction_test {

namespace {

// An icon and its number, both shown as the scene leaves them so that the slot's own hiding shows.
struct Slot {
    GameObject* icon;
    GameObject* number;
    std::string text() const { return number->GetComponent<Text>()->text; }
};

}  // namespace

class Inventory : public ItemScene {
protected:
    static Slot MakeSlot(const std::string& name) {
        GameObject* number = Object(name + "Num");
        // A text no slot would write, so the later checks for an empty string show that the slot
        // cleared it.
        number->AddComponent<Text>()->text = "stale";
        return {Object(name + "Icon"), number};
    }
};

TEST_F(Inventory, CountingSlotsFollowTheirCounterOneFrameLate) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop drive three different counters: gm->*c.counter is
        // frondNum, cocoNum or sealNum.
        int GameManager::*counter;
        std::function<void(const Slot&)> make;
        // True for the seals alone: their icon and number go away at zero, while fronds and
        // coconuts, once shown, stay.
        bool hidesAtZero;
    } cases[] = {
        {"fronds", &GameManager::frondNum,
         [](const Slot& s) {
             auto* slot = Object("FrondSlot")->AddComponent<InventoryOneSlot>();
             slot->frondObj = s.icon;
             slot->frondNumText = s.number;
         },
         false},
        {"coconuts", &GameManager::cocoNum,
         [](const Slot& s) {
             auto* slot = Object("CoconutSlot")->AddComponent<InventoryTwoSlot>();
             slot->cocoObj = s.icon;
             slot->cocoNumText = s.number;
         },
         false},
        {"seals", &GameManager::sealNum,
         [](const Slot& s) {
             auto* slot = Object("SealSlot")->AddComponent<InventorySealSlot>();
             slot->sealObj = s.icon;
             slot->sealNumText = s.number;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the slot is created, so that the slot meets a count above zero in
        // its first frame.
        gm->*c.counter = 4;  // the level is entered with four
        Slot slot = MakeSlot(c.name);
        c.make(slot);
        // The icon is out after one frame but the number is still empty; the 4 is written in the
        // second. The change to 12 lags in the same way: one frame still reads "4", the next "12".
        Frames(1);
        EXPECT_TRUE(slot.icon->activeSelf());
        EXPECT_TRUE(slot.number->activeSelf());
        EXPECT_EQ(slot.text(), "");
        Frames(1);
        EXPECT_EQ(slot.text(), "4");
        gm->*c.counter = 12;
        Frames(1);
        EXPECT_EQ(slot.text(), "4");
        Frames(1);
        EXPECT_EQ(slot.text(), "12");
        gm->*c.counter = 0;
        // Two frames leave room for the one-frame lag, so a text that still says "12" was kept and
        // is not merely late.
        Frames(2);
        EXPECT_EQ(slot.icon->activeSelf(), !c.hidesAtZero);
        EXPECT_EQ(slot.number->activeSelf(), !c.hidesAtZero);
        EXPECT_EQ(slot.text(), "12") << "the last number stays written";
    }
}

TEST_F(Inventory, ACountingSlotStaysHiddenUntilItsCounterRises) {
    Slot coconuts = MakeSlot("Coconut");
    auto* slot = Object("CoconutSlot")->AddComponent<InventoryTwoSlot>();
    slot->cocoObj = coconuts.icon;
    slot->cocoNumText = coconuts.number;
    GameObject* fish = Object("FishIcon");
        slot->fishObj = fish;
    // One frame more than a number needs to be written, so an icon that is still hidden is not
    // just late.
    Frames(3);
    EXPECT_FALSE(fish->activeSelf());
    EXPECT_FALSE(coconuts.icon->activeSelf());
    EXPECT_FALSE(coconuts.number->activeSelf());
    EXPECT_EQ(coconuts.text(), "");

    gm->caughtFish = true;  // a fish alone shows the fish
    Frames(1);
    EXPECT_TRUE(fish->activeSelf());
    EXPECT_FALSE(coconuts.icon->activeSelf());
    EXPECT_FALSE(coconuts.number->activeSelf());
    gm->cocoNum = 1;
    // The second frame is for the number, which is written a frame behind the count.
    Frames(2);
    EXPECT_TRUE(coconuts.icon->activeSelf());
    EXPECT_EQ(coconuts.text(), "1");
}

// The tool icons other than the lighter's answer to the pickups alone: a level entered with the
// key already carried shows no key until a key is taken there.
TEST_F(Inventory, CaveIconsFollowThePickupsAndTheLighterFollowsItsFlag) {
    gm->hasKey = true;
    gm->hasCrank = true;
    auto* cave = Object("CaveSlots")->AddComponent<InventoryCaveSlots>();
    // Starts hidden, unlike the four tool icons below, which start shown. Each thus begins in the
    // state opposite to the one expected of it.
    GameObject* lighterIcon = Object("CaveLighterIcon", false);
        cave->lighterObj = lighterIcon;
    // Goes through the fields by pointer to member, since the four icons are set up alike; they
    // share a name and are told apart by their field alone.
    for (GameObjectRef InventoryCaveSlots::*icon :
         {&InventoryCaveSlots::crankObj, &InventoryCaveSlots::keyObj, &InventoryCaveSlots::bladeObj,
          &InventoryCaveSlots::dynamiteObj})
        cave->*icon = Object("Icon");
    auto* lighterSlot = Object("LighterSlot")->AddComponent<InventoryLighterSlot>();
    GameObject* ownLighterIcon = Object("LighterIcon");
        lighterSlot->invObj = ownLighterIcon;
    auto* key = Place<Key>("Key");
    // The link by which the pickup reaches the slots. Without it the key would have no icon to
    // bring out.
    key->ics = cave;
    Frames(2);
    EXPECT_FALSE(cave->keyObj->activeSelf());
    EXPECT_FALSE(cave->crankObj->activeSelf());
    EXPECT_FALSE(lighterIcon->activeSelf());
    EXPECT_FALSE(ownLighterIcon->activeSelf());

    // Used directly, with no ray or button. The crank's flag has been set all along, yet its icon
    // stays hidden, because no crank is picked up here.
    key->BaseInteract();
    gm->hasLighter = true;
    Frames(1);
    EXPECT_TRUE(cave->keyObj->activeSelf());
    EXPECT_FALSE(cave->crankObj->activeSelf());
    EXPECT_TRUE(lighterIcon->activeSelf());
    EXPECT_TRUE(ownLighterIcon->activeSelf());

    gm->hasKey = false;  // using the key up is the gate's business, not the flag's
    gm->hasLighter = false;
    // Clearing the flags hides nothing: the lighter's flag brings its icon out but doesn't take it
    // back.
    Frames(1);
    EXPECT_TRUE(cave->keyObj->activeSelf());
    EXPECT_TRUE(lighterIcon->activeSelf());
}

TEST_F(Inventory, ALevelEnteredWithTheLighterShowsItFromTheFirstFrame) {
    // Set before either slot exists, and both icons start hidden, so finding them shown after a
    // single frame means the slots read the flag at once.
    gm->hasLighter = true;
    auto* cave = Object("CaveSlots")->AddComponent<InventoryCaveSlots>();
    GameObject* caveIcon = Object("CaveLighterIcon", false);
        cave->lighterObj = caveIcon;
    auto* slot = Object("LighterSlot")->AddComponent<InventoryLighterSlot>();
    GameObject* icon = Object("LighterIcon", false);
        slot->invObj = icon;
    Frames(1);
    EXPECT_TRUE(caveIcon->activeSelf());
    EXPECT_TRUE(icon->activeSelf());
}

}  // namespace interaction_test
