/*
 * Uses the things that consume tools, and the phone, by calling their interaction directly,
 * without ray or button. The fixture owns four tool icons, one animator, one sound and one object
 * to be revealed, and all cases share them. Each case creates its thing, wires it to these and
 * compares what is shown, played and set afterwards. Because the objects are shared, a case has to
 * put them back before the next one begins.
 */
#include <functional>
#include <string>

#include "ItemScene.h"
#include "game/interaction/Barricade.h"
#include "game/interaction/Door.h"
#include "game/interaction/IED.h"
#include "game/interaction/InventoryCaveSlots.h"
#include "game/interaction/OpenGate.h"
#include "game/interaction/Phone.h"
#include "game/menus/PauseGame.h"

using namespace engine;
using namespace game;

namespace interaction_test {

class ItemUsers : public ItemScene {
protected:
    InventoryCaveSlots* ics = nullptr;
    // Created in a member initializer, which works because the base class has already built the
    // engine by then.
    GameObject* crankIcon = Object("CrankIcon");
    GameObject* keyIcon = Object("KeyIcon");
    GameObject* bladeIcon = Object("BladeIcon");
    GameObject* dynamiteIcon = Object("DynamiteIcon");
    GameObject* used = Object("Used", false);
    Animator* animator = Object("Moving")->AddComponent<Animator>();
    AudioSource* sound = Sound("sound");

    ItemUsers() {
        ics = Object("CaveSlots")->AddComponent<InventoryCaveSlots>();
        ics->crankObj = crankIcon;
        ics->keyObj = keyIcon;
        ics->bladeObj = bladeIcon;
        ics->dynamiteObj = dynamiteIcon;
        // Lets the slots do their own hiding of the icons first. Switched on before this frame,
        // the icons would be hidden again and no case could tell which tools were used up.
        Frames(1);
        for (GameObject* icon : {crankIcon, keyIcon, bladeIcon, dynamiteIcon}) icon->SetActive(true);
    }

    template <class T>
    T* User(const std::string& name) {
        T* user = Object(name)->AddComponent<T>();
        user->m_Animator = animator;
        // The same name is read back with GetBool("go"), so the two have to stay equal.
        user->animName = "go";
        return user;
    }
    bool Shown(GameObject* object) const { return object->activeSelf(); }
};

// Each puts its thing to use: only the icons of the tools it uses up go, and the device alone
// decides the ending. None of them checks a flag.
TEST_F(ItemUsers, EachUsesUpItsOwnToolsOnly) {
    struct Case {
        const char* name;
        // Builds the thing when its case runs, not when the table is filled, so it first meets a
        // freshly reset game state.
        std::function<Interactable*()> make;
        bool crank, key, blade, dynamite;  // icons still shown after use
        bool staysInScene;
        bool goodEnding;
    } cases[] = {
        {"valve", [this] {
             auto* b = User<Barricade>("Valve");
             b->ics = ics, b->crankHandle = used, b->cranking = sound;
             return b;
         }, false, true, true, true, false, false},
        {"gate", [this] {
             auto* g = User<OpenGate>("Gate");
             g->ics = ics, g->crankHandle = used, g->cranking = sound;
             return g;
         }, true, false, true, true, false, false},
        {"device", [this] {
             // Takes the blade and the dynamite and leaves crank and key, and it is the one row
             // that expects the good ending.
             auto* d = User<IED>("Device");
             d->ics = ics, d->animObjects = used, d->fashion = sound;
             return d;
         }, true, true, false, false, false, true},
        {"door", [this] {
             // Has no link to the slots, so all four icons stay, and it is the one thing here
             // still active after use.
             auto* d = User<Door>("Door");
             d->key = used, d->openKey = sound;
             return d;
         }, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps cases apart: the door runs right after the device and expects no good ending,
        // which the device has just set.
        gm->ResetForNewGame();
        Interactable* user = c.make();
        Frames(1);
        user->BaseInteract();
        EXPECT_TRUE(Shown(used));
        EXPECT_TRUE(animator->GetBool("go"));
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_EQ(Shown(crankIcon), c.crank);
        EXPECT_EQ(Shown(keyIcon), c.key);
        EXPECT_EQ(Shown(bladeIcon), c.blade);
        EXPECT_EQ(Shown(dynamiteIcon), c.dynamite);
        EXPECT_EQ(Shown(user->gameObject), c.staysInScene);
        EXPECT_EQ(gm->goodEnding, c.goodEnding);
        Frames(2);

        // Anything that stays in the scene does it all again on the next "E".
        used->SetActive(false);
        // Undoes the first use, so that the checks below can only pass if the second use does the
        // work again. A thing that hid itself is also switched back on first.
        animator->ResetTrigger("go");
        user->gameObject->SetActive(true);
        user->BaseInteract();
        EXPECT_TRUE(Shown(used));
        EXPECT_TRUE(animator->GetBool("go"));

        // Puts the shared objects back for the next case: the old thing off, the revealed object
        // hidden, the trigger cleared and all icons out.
        user->gameObject->SetActive(false);
        used->SetActive(false);
        animator->ResetTrigger("go");
        for (GameObject* icon : {crankIcon, keyIcon, bladeIcon, dynamiteIcon}) icon->SetActive(true);
    }
}

TEST_F(ItemUsers, ThePhoneRingsOnceAndNotWhileTheGameStandsStill) {
    auto* pg = Object("PauseCanvas")->AddComponent<PauseGame>();
    auto* phone = Object("Phone")->AddComponent<Phone>();
    phone->pg = pg;
    phone->phoneBooth = sound;
    Frames(1);
    // Sets the flag directly, without opening the pause menu. The refused phone stays in the
    // scene, so the same object can be tried again once the flag is cleared.
    pg->GameIsPaused = true;
    phone->BaseInteract();
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(Shown(phone->gameObject));
    pg->GameIsPaused = false;
    phone->BaseInteract();
    // The sound sits on an object of its own, so it goes on playing although the phone has
    // switched itself off.
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_FALSE(Shown(phone->gameObject));
}

}  // namespace interaction_test
