/*
 * Checks how a cutscene moves on and how it ends. A key press moves both the caption and the
 * animation step, captions made only of spaces start the next scene, and Escape skips. The last
 * test drives the same step counter from the animator, through a behaviour that reacts when a
 * state is left. Scene loads are followed by the active scene index, which goes from 1 to 6 when
 * the cutscene is over.
 */
#include "FlowGame.h"
#include "game/flow/AddToCounter.h"
#include "game/flow/CutsceneManager.h"

using namespace engine;
using namespace game;

namespace {

class Captions : public FlowGame {
protected:
    Animator* animation = nullptr;
    Text* caption = nullptr;
    Ref<GameObject> screen;
    CutsceneManager* cm = nullptr;

    // Builds a cutscene that leads to scene 6 after a delay of 1 s. The caption starts as "unset",
    // which shows whether the manager has written to it. The last frame lets the manager show its
    // first line.
    void Make(std::vector<std::string> sentences) {
        animation = Fader("Cutscene");
        caption = Object("Caption")->AddComponent<Text>();
        caption->text = "unset";
        screen = Object("LoadingScreen");
        cm = Object("CutsceneManager")->AddComponent<CutsceneManager>();
        cm->myAnimationController = animation;
        cm->textDisplay = caption;
        cm->loadingScreen = screen;
        cm->sentences = std::move(sentences);
        cm->sceneId = 6;
        cm->delay = 1;
        Frames(1);
    }
};

TEST_F(Captions, EachPressMovesTheCaptionAndTheAnimationStepOn) {
    Make({"first", "second", "last"});
    EXPECT_EQ(caption->text, "first");
    EXPECT_FALSE(screen->activeSelf());

    Tap(KeyCode::Return);
    EXPECT_EQ(cm->counter, 1);
    EXPECT_EQ(cm->index, 1);
    EXPECT_EQ(caption->text, "second");
    EXPECT_EQ(animation->GetInteger("toAnim"), 0);  // the step reaches the animation a frame later
    Frames(1);
    EXPECT_EQ(animation->GetInteger("toAnim"), 1);

    engine.feed.TouchButton("Space", true);
    Frames(1);
    engine.feed.TouchButton("Space", false);
    EXPECT_EQ(cm->index, 2);
    EXPECT_EQ(caption->text, "last");

    // On the last line a press clears the caption; the step still advances.
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    // The index stops at the last line, 2, while the counter has gone up with each of the four
    // presses. The two match only until the captions run out.
    EXPECT_EQ(cm->index, 2);
    EXPECT_EQ(caption->text, "");
    EXPECT_EQ(cm->counter, 4);
    Frames(1);
    EXPECT_EQ(animation->GetInteger("toAnim"), 4);
}

TEST_F(Captions, ThreeSpaceMarkerStartsItsDelayedLoadOnce) {
    // Several frames of loading: a load started again each frame would never finish.
    engine.minLoadFrames = 3;
    Make({"line", "   "});
    Tap(KeyCode::Return);
    EXPECT_FALSE(cm->oneTime);  // markers are read before the frame's key press
    Frames(1);
    EXPECT_TRUE(cm->oneTime);
    // The delay of 1 s is 60 frames here: after 59 the loading screen is still hidden, and the
    // next frame shows it.
    Frames(59);
    EXPECT_FALSE(screen->activeSelf());
    Frames(1);
    EXPECT_TRUE(screen->activeSelf());
    Frames(3);
    EXPECT_EQ(ActiveIndex(), 6);
}

TEST_F(Captions, TwoSpaceMarkerLoadsAtOnceWithoutTheLoadingScreen) {
    Make({"line", "  "});
    Tap(KeyCode::Return);
    // The marker is read in this frame and the scene changes in the next one. The delay of 1 s set
    // by Make plays no part.
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_FALSE(screen->activeSelf());
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 6);
}

TEST_F(Captions, EmptyCaptionListEndsOnlyByASkip) {
    Make({});
    // With no first line to show, the caption keeps its old text until a press clears it.
    EXPECT_EQ(caption->text, "unset");
    Tap(KeyCode::Return);
    EXPECT_EQ(cm->counter, 1);
    EXPECT_EQ(caption->text, "");
    // Far longer than the delay of 1 s, so nothing but the skip can be what loads scene 6.
    Seconds(30);
    EXPECT_EQ(ActiveIndex(), 1);
    Press(KeyCode::Escape);
    Seconds(3.1);
    EXPECT_EQ(ActiveIndex(), 6);
}

TEST_F(FlowGame, AddToCounterStepsTheCutsceneWhenItsStateIsLeft) {
    for (bool wired : {true, false}) {
        SCOPED_TRACE(wired ? "wired" : "found by its animation");
        engine.LoadFirstScene(1);
        GameObject* animated = Object("Cutscene");
        auto* animator = animated->AddComponent<Animator>();
        animator->stateMachine = {"state Intro 0.5", "state Walk 0.5", "state Hold 10", "transition Intro Walk end",
                                  "transition Walk Hold end", "behaviour Intro AddToCounter",
                                  "behaviour Walk AddToCounter"};
        auto* add = animated->AddComponent<AddToCounter>();
        auto* cm = Object("CutsceneManager")->AddComponent<CutsceneManager>();
        cm->myAnimationController = animator;
        // A second manager without an animation. When the link is not wired, the search has to
        // pass it over and find the one that holds this animator.
        Object("Other")->AddComponent<CutsceneManager>();
        if (wired) add->cutsceneManager = cm->gameObject;
        Frames(1);
        EXPECT_EQ(add->cm.Get(), cm);
        // Intro lasts 0.5 s, so the counter is still 0 at 0.45 s and 1 at 0.55 s. Walk ends about
        // half a second later and makes it 2. Hold has no behaviour, so the count stays there.
        Seconds(0.45);
        EXPECT_EQ(cm->counter, 0);
        Seconds(0.1);
        EXPECT_EQ(cm->counter, 1);
        Seconds(2);
        EXPECT_EQ(cm->counter, 2);
        EXPECT_EQ(animator->GetInteger("toAnim"), 2);
    }
}

}  // namespace
