/*
 * Drives the dialogue characters to their choice panel and checks each way out of it: walking
 * away, talking on, ordering food or leaving for the game. AtChoice does the shared approach, and
 * ExpectPlayerBack states what walking away must restore. The conversation marker and the separate
 * food menu have their own tests. Times are stepped at 60 frames a second, so waits are placed a
 * little before and after each expected event.
 */
#include <gtest/gtest.h>

#include "engine/present/AudioSource.h"
#include "game/characters/FoodChoice.h"
#include "game/characters/Tyler.h"
#include "game/characters/TylerExtra.h"
#include "game/characters/Tyler_Itch.h"
#include "TalkScene.h"

namespace characters_test {
namespace {

// The single space at index 2 is the choice marker; five spaces make the conversation marker used
// further down.
const std::vector<std::string> withChoice = {"A", "B", " ", "D", "E", "F"};

class Choices : public TalkScene, public ::testing::Test {
protected:
    // Meets `c` and talks up to the choice marker at position 2.
    template <class T>
    T* AtChoice(std::vector<std::string> sentences = withChoice) {
        T* c = Place<T>(std::move(sentences));
        Frames(1);
        c->BaseInteract();
        // The extra 0.1 s is six frames, enough to get past the first meeting and onto sentence 0.
        Seconds(DialogueCharacter::firstMeetingSeconds + 0.1);
        // Two direct calls take the index from 0 to 1 to 2 without the character's own button, so
        // this works for each type T.
        c->NextSentence();
        c->NextSentence();
        Frames(1);
        EXPECT_TRUE(choices->activeSelf());
        return c;
    }
    // Undoes both the first use (controller, crouch, interaction box, crosshair) and the choice
    // (cursor, pause lock).
    void ExpectPlayerBack(DialogueCharacter* c) {
        EXPECT_FALSE(c->isTalking);
        EXPECT_FALSE(choices->activeSelf());
        EXPECT_TRUE(fpc->enabled);
        EXPECT_TRUE(crouch->canCrouch);
        EXPECT_TRUE(box->enabled);
        EXPECT_TRUE(crosshair->activeSelf());
        EXPECT_FALSE(Cursor::visible);
        EXPECT_EQ(display->text, "");
        EXPECT_TRUE(pause->CanPause);
        EXPECT_FALSE(pause->PauseOverride);
    }
};

// Walking away leaves the index on the marker: the next use opens the choices at once.
TEST_F(Choices, WalkingAwayFromTylerComesBackToTheSameChoice) {
    Tyler* c = AtChoice<Tyler>();
    c->ExitChoice();
    Frames(1);
    ExpectPlayerBack(c);
    EXPECT_TRUE(objectiveText->activeSelf());
    EXPECT_TRUE(Fired(animation, "toAnim"));
    // One frame is enough here: the second use does not wait through the first meeting again.
    c->BaseInteract();
    Frames(1);
    EXPECT_EQ(c->index, 2);
    EXPECT_TRUE(choices->activeSelf());
    EXPECT_FALSE(dialogueSquare->activeSelf());
    // Fired reset the trigger above, so false means the second use did not ask for the animation
    // again.
    EXPECT_FALSE(Fired(animation, "toAnim"));
}

TEST_F(Choices, WalkingAwayFromTylerExtraMovesPastTheMarker) {
    TylerExtra* c = AtChoice<TylerExtra>();
    c->ExitChoice();
    Frames(1);
    ExpectPlayerBack(c);
    // Leaving moved the index from 2 to 3, so the next use shows "D" and not the panel.
    EXPECT_EQ(c->index, 3);
    c->BaseInteract();
    Frames(1);
    EXPECT_EQ(display->text, "D");
    EXPECT_TRUE(dialogueSquare->activeSelf());
    EXPECT_FALSE(choices->activeSelf());
}

TEST_F(Choices, TalkingOnGoesPastTheMarker) {
    Tyler_Itch* c = AtChoice<Tyler_Itch>();
    c->TalkToMe();
    Frames(1);
    EXPECT_EQ(display->text, "D");
    // With canCont back on, the talk can be advanced again.
    EXPECT_TRUE(c->canCont);
    EXPECT_TRUE(c->isTalking);
    EXPECT_FALSE(choices->activeSelf());
    EXPECT_TRUE(dialogueSquare->activeSelf());
}

// The first conversation marker is consumed once (oneTime) on the frame after it is reached; the
// marker, still showing, records gotConvo again, and nothing clears it after that.
TEST_F(Choices, ConversationMarkerRecordsTheTalk) {
    // Markers sit at 2 and 5, so the same talk meets one before oneTime is set and one after.
    Tyler* c = AtChoice<Tyler>({"A", "B", "     ", "D", "E", "     "});
    EXPECT_TRUE(gm->gotConvo);
    EXPECT_FALSE(c->oneTime);
    Frames(1);
    EXPECT_TRUE(c->oneTime);
    EXPECT_TRUE(gm->gotConvo);
    c->TalkToMe();
    Frames(2);
    EXPECT_TRUE(gm->gotConvo);
    // Cleared by hand so that a true value below must come from the second marker.
    gm->gotConvo = false;
    // TalkToMe left the index at 3; these calls take it through 4 to the marker at 5.
    c->NextSentence();
    c->NextSentence();
    Frames(1);
    EXPECT_TRUE(choices->activeSelf());
    Frames(1);
    EXPECT_TRUE(gm->gotConvo);
}

// For this character five spaces are an ordinary sentence: reaching index 1 opens no panel,
// records nothing and leaves the talk free to continue.
TEST_F(Choices, TylerItchKnowsNoConversationMarker) {
    Tyler_Itch* c = Place<Tyler_Itch>({"A", "     ", "C", "D", "E"});
    Frames(1);
    c->BaseInteract();
    Seconds(DialogueCharacter::firstMeetingSeconds + 0.1);
    c->NextSentence();
    Frames(1);
    EXPECT_FALSE(choices->activeSelf());
    EXPECT_FALSE(gm->gotConvo);
    EXPECT_TRUE(c->canCont);
}

// Ordering: black box and fade at once, the load after the fade time; no pause on the way out.
TEST_F(Choices, OrderingFadesOutAndLeavesWithoutAPause) {
    Tyler* c = AtChoice<Tyler>();
    c->fadeOutController = fader;
    c->secondsToFadeOut = 1;
    c->OrderFood();
    EXPECT_TRUE(blackBox->activeSelf());
    EXPECT_TRUE(Fired(fader, "toAnim"));
    EXPECT_FALSE(choices->activeSelf());
    // The talk has ended but the player is not handed back: the controller stays off until the new
    // scene loads.
    EXPECT_FALSE(c->isTalking);
    Seconds(0.9);
    EXPECT_FALSE(pause->CanPause);
    EXPECT_FALSE(fpc->enabled);
    EXPECT_EQ(activeScene(), 0);
    Seconds(0.3);
    EXPECT_EQ(activeScene(), TalkScene::nextScene);
}

// Going with the third character: its exit animations, the snap at 1.3 s, the black box at
// 2 s, the load at 4 s.
TEST_F(Choices, GoingWithTylerExtraPlaysItsExitThenLeaves) {
    TylerExtra* c = AtChoice<TylerExtra>();
    Animator* bumps = Object("Bumps")->AddComponent<Animator>();
    AudioSource* snap = Object("Snap")->AddComponent<AudioSource>();
    snap->clip = {"snap", 1};
    // The source must stay silent until the character plays it, or the check at 1.2 s would fail.
    snap->playOnAwake = false;
    c->bumpsAnim = bumps;
    c->snap = snap;
    Frames(1);
    c->GoToGame();
    EXPECT_TRUE(Fired(bumps, "toAnim"));
    EXPECT_TRUE(Fired(animation, "getOut"));
    EXPECT_FALSE(choices->activeSelf());
    // The checks fall at 1.2, 1.4, 2.1, 3.9 and 4.2 s, on either side of the snap and the load.
    Seconds(1.2);
    EXPECT_FALSE(snap->isPlaying());
    Seconds(0.2);
    EXPECT_TRUE(snap->isPlaying());
    EXPECT_FALSE(blackBox->activeSelf());
    Seconds(0.7);
    EXPECT_TRUE(blackBox->activeSelf());
    EXPECT_FALSE(pause->CanPause);
    Seconds(1.8);
    EXPECT_EQ(activeScene(), 0);
    Seconds(0.3);
    EXPECT_EQ(activeScene(), TalkScene::nextScene);
}

TEST_F(Choices, FoodMenuShowsTheCursorAndEachButtonLoadsItsScene) {
    struct Case {
        void (FoodChoice::*button)();
        int scene;
    } cases[] = {{&FoodChoice::Burger, 0}, {&FoodChoice::Nuggies, 1}};
    for (const Case& k : cases) {
        Cursor::visible = false;
        FoodChoice* menu = Object("FoodMenu")->AddComponent<FoodChoice>();
        menu->levelName1 = "level";
        menu->levelName2 = "next";
        Frames(1);
        EXPECT_TRUE(Cursor::visible);
        (menu->*k.button)();
        EXPECT_FALSE(Cursor::visible);
        Frames(1);
        EXPECT_EQ(activeScene(), k.scene);
        // Burger loads scene 0, which is already active in the first case, so the index alone
        // proves nothing; the empty object count shows that the menu's old scene was replaced.
        EXPECT_EQ(engine.activeScene().ObjectCount(), 0u);
    }
}

}  // namespace
}  // namespace characters_test
