/*
 * Checks the text line that all items share and the five-second message each use starts on it.
 * Messages are not queued: a later one overwrites the text, and each clears the line at its own
 * time, whoever wrote there last. The cup and the two coconuts also hold gm->overrideThis while
 * they speak, which silences the others of that group but no one else. Times are checked just
 * before and just after each limit.
 */
#include <functional>

#include "ItemScene.h"
#include "game/interaction/Bad_Coconut.h"
#include "game/interaction/Coconut.h"
#include "game/interaction/Cup.h"
#include "game/interaction/Gate.h"
#include "game/interaction/Key.h"
#include "game/interaction/Luggage.h"
#include "game/interaction/Valve.h"
#include "game/menus/PauseGame.h"

using namespace engine;
using namespace game;

namespace interaction_test {

using FadingMessage = ItemScene;

TEST_F(FadingMessage, EveryGuardShowsAtOnceAndClearsAfterFiveSeconds) {
    struct Case {
        const char* name;
        std::function<Item*()> make;
        bool exclusive;  // holds overrideThis while it shows
    } cases[] = {
        {"luggage", [this] { return Place<Luggage>("Luggage"); }, false},
        {"locked gate", [this] { return Place<Gate>("Gate"); }, false},
        {"cup", [this] { return Place<Cup>("Cup"); }, true},
        {"coconut", [this] { return Place<Coconut>("Coconut"); }, true},
        {"bad coconut", [this] { return Place<Bad_Coconut>("BadCoconut"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item* item = c.make();
        Frames(1);
        // The second round shows that the guard was released when the first message ended; a flag
        // left up would keep the item silent.
        for (int use = 0; use < 2; ++use) {  // and again once the first has gone
            item->BaseInteract();
            EXPECT_EQ(line->text, item->text);
            EXPECT_TRUE(FadeStarted());
            EXPECT_TRUE(item->CR_running);
            EXPECT_EQ(gm->overrideThis, c.exclusive);
            // 4.9 s is just short of the limit, and 0.2 s more makes 5.1 s.
            Seconds(4.9);
            EXPECT_EQ(line->text, item->text);
            Seconds(0.2);
            EXPECT_EQ(line->text, "");
            EXPECT_FALSE(item->CR_running);
            EXPECT_FALSE(gm->overrideThis);
        }
    }
}

// Each item uses "E" again 3 s into its own message; by then the line holds another item's text.
TEST_F(FadingMessage, ASecondUseWithinTheMessageFollowsTheItemsGuard) {
    struct Case {
        const char* name;
        std::function<Item*()> make;
        bool restarts;
    } cases[] = {
        {"locked gate: own guard", [this] { return Place<Gate>("Gate"); }, false},
        {"cup: exclusive", [this] { return Place<Cup>("Cup"); }, false},
        {"bad coconut: the group's message holds it", [this] { return Place<Bad_Coconut>("BadCoconut"); }, false},
        {"luggage: always", [this] { return Place<Luggage>("Luggage"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item* item = c.make();
        Frames(1);
        item->BaseInteract();
        // Takes note of the first use's fade, so that the check after the second use reports only
        // a new one.
        FadeStarted();
        Seconds(3);
        // A foreign text makes a restart visible: the item's own text would look the same whether
        // written again or not.
        line->text = "someone else";
        item->BaseInteract();
        EXPECT_EQ(line->text, c.restarts ? item->text : "someone else");
        EXPECT_EQ(FadeStarted(), c.restarts);
        Seconds(2.1);
        EXPECT_EQ(line->text, "") << "the first message clears the line at 5 s";
        // The time is now 5.1 s. A message restarted at 3 s ends at 8 s and wipes this text by 8.1
        // s; without a restart nothing is left to clear it.
        line->text = "later";
        Seconds(3);
        EXPECT_EQ(line->text, c.restarts ? "" : "later") << "a restarted message clears again at 8 s";
        EXPECT_FALSE(gm->overrideThis);
        // Leaves an empty line and a spare second, so that the next row starts with no message
        // under way.
        line->text = "";
        Seconds(1);
    }
}

TEST_F(FadingMessage, TheExclusiveGroupHoldsTheLineOnlyAgainstItself) {
    auto* cup = Place<Cup>("Cup", "a cup");
    auto* coconut = Place<Coconut>("Coconut", "a coconut");
    coconut->coconut = coconut->gameObject;
    // A coconut goes out of sight by losing its renderer and collider while its object stays
    // active, because an inactive object would end its own message, as the key's does.
    auto* shape = coconut->gameObject->AddComponent<Renderer>();
    auto* collider = coconut->gameObject->AddComponent<BoxCollider>();
    auto* bad = Place<Bad_Coconut>("BadCoconut", "a rotten one");
    auto* gate = Place<Gate>("Gate", "a locked gate");
    Frames(1);

    cup->BaseInteract();
    Seconds(1);
    coconut->BaseInteract();  // picked up while the cup speaks: counted and gone, but silent
    EXPECT_EQ(gm->cocoNum, 1);
    EXPECT_FALSE(shape->enabled);
    EXPECT_FALSE(collider->enabled);
    EXPECT_TRUE(coconut->gameObject->activeSelf());
    EXPECT_FALSE(coconut->CR_running);
    bad->BaseInteract();
    EXPECT_EQ(line->text, "a cup");
    Seconds(1);
    gate->BaseInteract();  // outside the group: the flag means nothing to it
    EXPECT_EQ(line->text, "a locked gate");
    // The cup spoke at 0 s and the gate at 2 s, and it is now 5.1 s. The cup's message has just
    // ended, while the gate's runs until 7 s and so is still marked as running.
    Seconds(3.1);
    EXPECT_EQ(line->text, "") << "the cup's clearing empties the gate's text too";
    EXPECT_TRUE(gate->CR_running);
    EXPECT_FALSE(gm->overrideThis);

    // The cup has released the group, so this time the coconut speaks. The direct call reaches it
    // although its collider is off.
    coconut->BaseInteract();
    EXPECT_EQ(line->text, "a coconut");
    EXPECT_TRUE(gm->overrideThis);
    EXPECT_EQ(gm->cocoNum, 2) << "nothing but the ray losing it keeps a coconut from counting twice";
}

TEST_F(FadingMessage, APauseHoldsTheMessageForAsLongAsItLasts) {
    auto* pause = Object("PauseGame")->AddComponent<PauseGame>();
    // Pausing hides the line's object but not the luggage, and it is the luggage that runs the
    // message, so the message is only held and not lost.
    pause->interactText = line->gameObject;
    auto* luggage = Place<Luggage>("Luggage");
    Frames(1);
    luggage->BaseInteract();
    Seconds(1);
    pause->Pause();
    Seconds(10);
    EXPECT_FALSE(line->gameObject->activeSelf());
    pause->Resume();
    // One second before the pause and 3.9 s after it make 4.9 s of game time; the ten paused
    // seconds add nothing.
    Seconds(3.9);
    EXPECT_EQ(line->text, luggage->text);
    Seconds(0.2);
    EXPECT_EQ(line->text, "");
}

// The key hides its own object, which ends its message: nothing clears the text, and the item's
// flag stays up (it is never asked again).
TEST_F(FadingMessage, ATakenKeysTextStaysUntilAnotherMessageReplacesIt) {
    auto* key = Place<Key>("Key", "a key");
    auto* luggage = Place<Luggage>("Luggage", "a suitcase");
    Frames(1);
    key->BaseInteract();
    EXPECT_FALSE(key->gameObject->activeSelf());
    // Well past five seconds, so a clearing that was merely late would have happened by now.
    Seconds(8);
    EXPECT_EQ(line->text, "a key");
    EXPECT_TRUE(key->CR_running);
    luggage->BaseInteract();
    EXPECT_EQ(line->text, "a suitcase");
    Seconds(5.1);
    EXPECT_EQ(line->text, "");
}

// Whatever the scene wired, a coconut fades the line with the animation on the line's own object.
TEST_F(FadingMessage, ACoconutFadesTheLineWithTheLinesOwnAnimation) {
    auto* coconut = Place<Coconut>("Coconut");
    auto* elsewhere = Object("Elsewhere")->AddComponent<Animator>();
    // Wired to another object's animator on purpose; the coconut must replace it, or the fade
    // would start where no text is.
    coconut->m_Animator = elsewhere;
    Frames(1);
    coconut->BaseInteract();
    EXPECT_TRUE(FadeStarted());
    EXPECT_FALSE(elsewhere->GetBool("isFading"));
}

}  // namespace interaction_test
