/*
 * Runs one set of dialogue tests over three character types and states where they differ: the
 * advance button, the cursor and what they hide at the start. Make places the type named by the
 * parameter, Use starts the talk, Meet waits out the first meeting, and Advance presses that
 * type's button. A separate table checks how the sentence index moves for lists of different
 * lengths.
 */
#include <gtest/gtest.h>

#include "game/characters/Tyler.h"
#include "game/characters/TylerExtra.h"
#include "game/characters/Tyler_Itch.h"
#include "support/CaseName.h"
#include "TalkScene.h"

namespace characters_test {
namespace {

enum class Kind { Tyler, Itch, Extra };

struct Variant {
    const char* name;
    Kind kind;
};

// No markers here, so nothing interrupts the talk; "E" is index 4, where the repeat begins.
const std::vector<std::string> plain = {"A", "B", "C", "D", "E", "F"};

class Talk : public TalkScene, public ::testing::TestWithParam<Variant> {
protected:
    DialogueCharacter* c = nullptr;

    DialogueCharacter* Make(std::vector<std::string> sentences) {
        switch (GetParam().kind) {
            case Kind::Tyler: c = Place<Tyler>(std::move(sentences)); break;
            case Kind::Itch: c = Place<Tyler_Itch>(std::move(sentences)); break;
            case Kind::Extra: c = Place<TylerExtra>(std::move(sentences)); break;
        }
        // A frame passes before any use, so what the character does at its start is already done.
        Frames(1);
        return c;
    }
    // The character's own advance button, and one of another character's.
    void Advance() {
        // A string taps the touch button and a KeyCode taps the keyboard, so "Space" and
        // KeyCode::Space are two different inputs.
        if (GetParam().kind == Kind::Tyler) Tap("Space");
        else if (GetParam().kind == Kind::Itch) Tap(KeyCode::Return);
        else Tap(KeyCode::Space);
    }
    // Chosen to be the nearest mistake: the keyboard space for Tyler, the touch one for the other
    // two.
    void OtherButton() {
        if (GetParam().kind == Kind::Tyler) Tap(KeyCode::Space);
        else Tap("Space");
    }
    void Use() {
        c->BaseInteract();
        Frames(1);
    }
    // Talks the first meeting through to the first sentence.
    void Meet() {
        Use();
        Seconds(DialogueCharacter::firstMeetingSeconds + 0.1);
    }
};

TEST_P(Talk, FirstUseStopsThePlayerAndShowsTheFirstSentenceAfterTheMeeting) {
    Make(plain);
    Use();
    EXPECT_TRUE(c->isTalking);
    EXPECT_FALSE(fpc->enabled);
    EXPECT_FALSE(crouch->canCrouch);
    EXPECT_FALSE(box->enabled);
    EXPECT_FALSE(crosshair->activeSelf());
    EXPECT_TRUE(Fired(animation, "toAnim"));
    EXPECT_FALSE(c->canCont);
    // A press during the meeting must not skip it or move the index, which is still 0 below.
    Advance();
    // Use and Advance have spent three frames, so this stops about nine frames short of the
    // meeting's end; the next 0.2 s goes about three frames past it.
    Seconds(DialogueCharacter::firstMeetingSeconds - 0.2);
    EXPECT_EQ(display->text, "");
    EXPECT_FALSE(lookAtTrigger->activeSelf());
    EXPECT_FALSE(dialogueSquare->activeSelf());
    Seconds(0.2);
    EXPECT_EQ(display->text, "A");
    EXPECT_EQ(c->index, 0);
    EXPECT_TRUE(lookAtTrigger->activeSelf());
    EXPECT_TRUE(dialogueSquare->activeSelf());
    EXPECT_TRUE(tylerText->activeSelf());
    EXPECT_FALSE(objectiveText->activeSelf());
}

TEST_P(Talk, SentencesAdvanceThenRepeatFromTheFifth) {
    Make(plain);
    Meet();
    std::string seen;
    // From index 0 the nine presses give 1, 2, 3, 4, 5, 4, 5, 4, 5.
    for (int i = 0; i < 9; ++i) {
        Advance();
        seen += display->text;
    }
    EXPECT_EQ(seen, "BCDEFEFEF");
}

TEST_P(Talk, OnlyItsOwnButtonAdvancesAndNotWhilePaused) {
    Make(plain);
    Meet();
    OtherButton();
    EXPECT_EQ(c->index, 0);
    // Pausing blocks even the right button, and the press is dropped, not saved: after the pause
    // one press moves the index by one.
    pause->GameIsPaused = true;
    Advance();
    EXPECT_EQ(c->index, 0);
    pause->GameIsPaused = false;
    Advance();
    EXPECT_EQ(c->index, 1);
}

TEST_P(Talk, ChoiceMarkerOpensTheChoicesAndHoldsTheTalkAndThePause) {
    Make({"A", " ", "C", "D", "E"});
    Meet();
    Advance();
    EXPECT_EQ(c->index, 1);
    EXPECT_TRUE(choices->activeSelf());
    EXPECT_FALSE(dialogueSquare->activeSelf());
    EXPECT_FALSE(tylerText->activeSelf());
    EXPECT_FALSE(objectiveText->activeSelf());
    EXPECT_FALSE(pause->CanPause);
    EXPECT_TRUE(pause->PauseOverride);
    // The button does nothing while the panel is open; the talk has to go on through a choice.
    Advance();
    EXPECT_EQ(c->index, 1);
}

// The first two hold the cursor up every frame of a choice; the third showed it once, at the use.
TEST_P(Talk, CursorShowsForTheChoices) {
    Make({"A", " ", "C", "D", "E"});
    Cursor::visible = false;
    Use();
    EXPECT_EQ(Cursor::visible, GetParam().kind == Kind::Extra);
    Seconds(DialogueCharacter::firstMeetingSeconds + 0.1);
    Advance();
    // Hidden by hand so that only the frame just below can bring it back.
    Cursor::visible = false;
    Frames(1);
    EXPECT_EQ(Cursor::visible, GetParam().kind != Kind::Extra);
}

TEST_P(Talk, HiddenObjectsBeforeTheFirstFrameOnlyForTheLaterCharacters) {
    // The loading screen is missing from this list because TalkScene already creates it active.
    for (GameObject* o : {choices, blackBox, lookAtTrigger}) o->SetActive(true);
    Make(plain);
    const bool hides = GetParam().kind != Kind::Tyler;
    EXPECT_EQ(choices->activeSelf(), !hides);
    EXPECT_EQ(blackBox->activeSelf(), !hides);
    EXPECT_EQ(lookAtTrigger->activeSelf(), !hides);
    EXPECT_EQ(loadingScreen->activeSelf(), !hides);
}

INSTANTIATE_TEST_SUITE_P(Characters, Talk,
                         ::testing::Values(Variant{"Tyler", Kind::Tyler}, Variant{"Tyler_Itch", Kind::Itch},
                                           Variant{"TylerExtra", Kind::Extra}),
                         testing_support::CaseName{});

// Where the next sentence lands; a list too short to have position 4 stays on its last sentence.
TEST(NextSentence, LandsWhereTheListAllows) {
    // With six sentences 5 goes back to 4. With five, index 4 is both the last and the repeat
    // point, so it stays. An empty list stays at 0 and must not be read.
    struct Case {
        int count, from, to;
    } cases[] = {{6, 0, 1}, {6, 4, 5}, {6, 5, 4}, {5, 4, 4}, {5, 3, 4}, {4, 3, 3}, {2, 1, 1}, {1, 0, 0}, {0, 0, 0}};
    for (const Case& k : cases) {
        // Deriving gives access to the protected Place, and each case gets a fresh engine. Make is
        // tied to Tyler because a local class cannot have member templates.
        struct Scene : TalkScene {
            Tyler* Make(int count) {
                std::vector<std::string> s;
                for (int i = 0; i < count; ++i) s.push_back(std::string(1, static_cast<char>('A' + i)));
                return Place<Tyler>(s);
            }
        } scene;
        Tyler* t = scene.Make(k.count);
        // No frame has run, so the result depends on the list and this index alone.
        t->index = k.from;
        t->NextSentence();
        EXPECT_EQ(t->index, k.to) << k.count << " sentences from " << k.from;
    }
}

}  // namespace
}  // namespace characters_test
