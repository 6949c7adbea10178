/*
 * Checks how a level tells its objective and how it ends. A goal watches the GameManager's
 * counters, and once they are met it waits, fades, shows the loading screen and loads the next
 * scene; a skip reaches the same change through a rewarded video reported by the host. The oneTime
 * mark keeps that change from starting twice. All waits are in game time, so the tests step frames
 * and stop the clock with Time::timeScale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Text.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RecordingHostActivity.h"
#include "engine/runtime/Time.h"
#include "game/host/ADSS.h"
#include "game/interaction/GoToCutscene11.h"
#include "game/interaction/GoToCutscene2.h"
#include "game/interaction/GoToCutscene9.h"
#include "game/interaction/Objective.h"
#include "support/CodeScenes.h"

using namespace engine;
using namespace game;

namespace {

// The index of "next" in the scenes the fixture installs; "level" is 0.
constexpr int kNextScene = 1;
constexpr float kFadeSeconds = 1.5f;

// A level in code with the game state, the level's pause controller, fader and loading screen,
// and a recording host; stepped at 60 frames a second.
class Goals : public ::testing::Test {
protected:
    Engine engine;
    RecordingHostActivity* host = nullptr;
    GameManager* gm = nullptr;
    PauseGame* pause = nullptr;
    Animator* fader = nullptr;
    Ref<GameObject> screen;

    Goals() {
        auto owned = std::make_unique<RecordingHostActivity>();
        // Install takes ownership, so this plain pointer stays valid only until the destructor
        // installs null.
        host = owned.get();
        HostActivity::Install(std::move(owned));
        // A load that takes a few frames, so the loading screen is seen.
        testing_support::InstallScenes(engine, {{"level", [] {}}, {"next", [] {}}}).steps = 20;
        EXPECT_TRUE(engine.LoadFirstScene(0));
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        pause = GameObject::Create("PauseCanvas")->AddComponent<PauseGame>();
        fader = GameObject::Create("Fader")->AddComponent<Animator>();
        screen = GameObject::Create("LoadingScreen");
    }
    ~Goals() override {
        HostActivity::Install(nullptr);
        // The host and the time scale are static and would carry over into the next test.
        Time::timeScale = 1;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }
    // Rounded to the nearest frame, so that a product falling just under a whole number does not
    // lose one: 0.02 s is 1.2 frames and runs 1.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    int ActiveIndex() { return engine.activeScene().buildIndex; }

public:
    // Public because the lambdas in the case table call it from outside the fixture. It wires the
    // goal fully before any frame runs, since the goal hides the loading screen before its first
    // frame.
    template <class T>
    T* Goal() {
        T* goal = GameObject::Create("Goal")->AddComponent<T>();
        goal->myAnimationController = fader;
        goal->pg = pause;
        goal->secondsToFadeOut = kFadeSeconds;
        goal->sceneId = kNextScene;
        goal->loadingScreen = screen;
        return goal;
    }

protected:
    // Whether the fade was asked to start since the last call.
    bool FadeStarted() {
        // For a trigger, GetBool tells whether it is still pending. Taking it back here is what
        // lets a later call prove that no second fade was started.
        const bool started = fader->GetBool("toAnim");
        fader->ResetTrigger("toAnim");
        return started;
    }
};

TEST_F(Goals, ObjectiveShowsTwoSecondsInStaysFiveAndClearsTwoAndAHalfAfterItsFade) {
    auto* line = GameObject::Create("ObjectiveText")->AddComponent<Text>();
    // Must be gone by the first step at 0.02 s, long before the objective's own text is due.
    line->text = "left over from the rig";
    auto* lineFade = line->gameObject->AddComponent<Animator>();
    auto* sound = GameObject::Create("ObjectiveSound")->AddComponent<AudioSource>();
    // One second long, so it plays at 2.05 s and has ended by 6.95 s.
    sound->clip = {"objective", 1.0f};
    // Otherwise the source could start by itself, and the silence expected before 2 s would fail.
    sound->playOnAwake = false;
    auto* objective = GameObject::Create("Objective")->AddComponent<Objective>();
    objective->objective = line;
    objective->textDisplay = "Find a way off the beach";
    objective->audioData = sound;
    objective->myAnimationController = lineFade;

    // The changes fall at 2 s, 2 + 5 = 7 s and 7 + 2.5 = 9.5 s, with a reading 0.05 s on each
    // side. The last row shows that nothing comes back later. Fading stays true to the end because
    // this test reads the trigger without resetting it.
    struct Step {
        double untilSeconds;  // since the level started
        const char* text;
        bool sounding;
        bool fading;
    } steps[] = {
        {0.02, "", false, false},
        {1.95, "", false, false},
        {2.05, "Find a way off the beach", true, false},
        {6.95, "Find a way off the beach", false, false},
        {7.05, "Find a way off the beach", false, true},
        {9.45, "Find a way off the beach", false, true},
        {9.55, "", false, true},
        {20, "", false, true},
    };
    double now = 0;
    for (const Step& step : steps) {
        // The table holds times since the start, so only the difference from the previous row is
        // stepped.
        Seconds(step.untilSeconds - now);
        now = step.untilSeconds;
        EXPECT_EQ(line->text, step.text) << "at " << now << " s";
        EXPECT_EQ(sound->isPlaying(), step.sounding) << "at " << now << " s";
        EXPECT_EQ(lineFade->GetBool("toAnim"), step.fading) << "at " << now << " s";
    }
}

TEST_F(Goals, APauseHoldsTheObjective) {
    auto* line = GameObject::Create("ObjectiveText")->AddComponent<Text>();
    auto* objective = GameObject::Create("Objective")->AddComponent<Objective>();
    objective->objective = line;
    objective->textDisplay = "Go";
    // One second counts before the stop and 1.1 s after it, 2.1 s in all, just past the two-second
    // wait. Sound and animator are left unset, and the text must still come.
    Seconds(1);
    Time::timeScale = 0;
    Seconds(5);
    EXPECT_EQ(line->text, "");
    Time::timeScale = 1;
    Seconds(1.1);
    EXPECT_EQ(line->text, "Go");
}

struct GoalCase {
    const char* name;
    // A function and not a goal, because the table is built before any fixture or engine exists.
    std::function<LevelGoal*(Goals&)> place;
    int coconuts, fronds, seals;
    bool fish;
    bool ends;
    // Read only for rows that end the level.
    double delay;  // from the goal being met to the fade
};

class EachGoal : public Goals, public ::testing::WithParamInterface<GoalCase> {};

// Coconuts need at least three and a fish, fronds are tried at five and six, and seals end the
// level at seven but not at six or eight. The failing frond and seal rows fill the other counters
// high enough to meet the other goals, so a class that read the wrong counter would be caught.
const GoalCase kGoalCases[] = {
    {"ThreeCoconutsAndAFish", [](Goals& g) { return g.Goal<GoToCutscene2>(); }, 3, 0, 0, true, true, 2},
    {"ManyCoconutsAndAFish", [](Goals& g) { return g.Goal<GoToCutscene2>(); }, 9, 0, 0, true, true, 2},
    {"ThreeCoconutsNoFish", [](Goals& g) { return g.Goal<GoToCutscene2>(); }, 3, 0, 0, false, false, 0},
    {"TwoCoconutsAndAFish", [](Goals& g) { return g.Goal<GoToCutscene2>(); }, 2, 0, 0, true, false, 0},
    {"SixFronds", [](Goals& g) { return g.Goal<GoToCutscene9>(); }, 0, 6, 0, false, true, 0},
    {"FiveFronds", [](Goals& g) { return g.Goal<GoToCutscene9>(); }, 3, 5, 7, true, false, 0},
    {"SevenSeals", [](Goals& g) { return g.Goal<GoToCutscene11>(); }, 0, 0, 7, false, true, 0},
    {"SixSeals", [](Goals& g) { return g.Goal<GoToCutscene11>(); }, 3, 6, 6, true, false, 0},
    {"EightSeals", [](Goals& g) { return g.Goal<GoToCutscene11>(); }, 0, 0, 8, false, false, 0},
};

// The counters rise while the level runs, as the items raise them; the goal is caught in the
// frame it holds, and the level fades after the class's delay and loads behind the screen.
TEST_P(EachGoal, EndsTheLevelOnceWhenItsCountersAreReached) {
    const GoalCase& c = GetParam();
    LevelGoal* goal = c.place(*this);
    // The goal runs with its counters still at zero first, so that the end can only come from the
    // values set below.
    Frames(2);
    gm->overrideThis = true;  // an item's message holds the line
    EXPECT_FALSE(screen->activeSelf());  // hidden before the first frame
    gm->cocoNum = c.coconuts;
    gm->frondNum = c.fronds;
    gm->sealNum = c.seals;
    gm->caughtFish = c.fish;
    Frames(1);
    if (!c.ends) {
        // Longer than any delay in the table, so a late change would show too.
        Seconds(10);
        ASSERT_EQ(ActiveIndex(), 0);
        EXPECT_FALSE(goal->oneTime);
        EXPECT_FALSE(FadeStarted());
        EXPECT_TRUE(pause->CanPause);
        return;
    }
    EXPECT_TRUE(goal->oneTime);
    if (c.delay > 0) {
        // For a delay of 2 s this reads at 1.95 s and then at 2.05 s. Until the fade the player
        // can still pause, and the item's message keeps the line. With no delay, the fade must
        // start in the very frame that met the goal.
        Seconds(c.delay - 0.05);
        EXPECT_FALSE(FadeStarted());
        EXPECT_TRUE(pause->CanPause);
        EXPECT_TRUE(gm->overrideThis);
        Seconds(0.1);
    }
    EXPECT_TRUE(FadeStarted());
    EXPECT_FALSE(pause->CanPause);
    EXPECT_FALSE(gm->overrideThis);
    // Stops about 0.1 s before the 1.5 s fade is over; the 0.2 s below then passes its end.
    Seconds(kFadeSeconds - 0.1);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(FadeStarted());  // the goal still holds, but the change is started only once
    Seconds(0.2);
    EXPECT_TRUE(screen->activeSelf());
    // More than the 20 steps the load was given, so it has finished.
    Frames(30);
    EXPECT_EQ(ActiveIndex(), kNextScene);
}

INSTANTIATE_TEST_SUITE_P(Goals, EachGoal, ::testing::ValuesIn(kGoalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Goals, APauseDuringTheCoconutGoalsWaitDelaysTheFade) {
    Goal<GoToCutscene2>();
    gm->cocoNum = 3;
    gm->caughtFish = true;
    Seconds(1);
    Time::timeScale = 0;
    Seconds(4);
    EXPECT_FALSE(FadeStarted());
    Time::timeScale = 1;
    // With the second before the stop this makes 1.95 s of the two-second wait, and the next 0.1 s
    // passes it.
    Seconds(0.95);
    EXPECT_FALSE(FadeStarted());
    Seconds(0.1);
    EXPECT_TRUE(FadeStarted());
}

// The skip's panel: a direct child of the goal's object, hidden until the reward.
GameObject* Panel(GameObject* goal, const std::string& name = "Panel任务完成提示") {
    GameObject* panel = GameObject::Create(name);
    panel->transform->SetParent(goal->transform);
    panel->SetActive(false);
    return panel;
}

TEST_F(Goals, SkipAsksForARewardedVideoAndChangesLevelOnlyWhenTheHostReportsIt) {
    auto* goal = Goal<GoToCutscene2>();
    GameObject* panel = Panel(goal->gameObject);
    Frames(1);
    goal->SkipLevel();
    EXPECT_EQ(host->requests, std::vector<std::string>{"ShowAD_JL"});
    // The request alone must change nothing, however long the video takes.
    Seconds(10);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(goal->oneTime);
    EXPECT_FALSE(FadeStarted());

    host->CallBack("ADSS", "RVCallBack");
    Frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(goal->oneTime);
    Seconds(1.9);
    EXPECT_FALSE(FadeStarted());  // the same change as the goal's, its 2 s wait included
    Seconds(0.2);
    EXPECT_TRUE(FadeStarted());
    EXPECT_FALSE(pause->CanPause);
    // The fade's 1.5 s and a spare second, which is 60 frames and covers the 20-step load.
    Seconds(kFadeSeconds + 1);
    EXPECT_EQ(ActiveIndex(), kNextScene);

    // The stored reward action outlives the goal that set it, so running it now must not touch the
    // goal or load again.
    host->CallBack("ADSS", "RVCallBack");  // reported again after the level has gone
    Frames(2);
    EXPECT_EQ(ActiveIndex(), kNextScene);
}

TEST_F(Goals, ARewardAfterTheGoalWasMetShowsThePanelAndStartsNoSecondChange) {
    auto* goal = Goal<GoToCutscene2>();
    GameObject* panel = Panel(goal->gameObject);
    // The same name one level further down, under a child called "Frame".
    GameObject* deeper = Panel(Panel(goal->gameObject, "Frame"));
    gm->cocoNum = 3;
    gm->caughtFish = true;
    Frames(1);
    goal->SkipLevel();
    Seconds(2.1);
    EXPECT_TRUE(FadeStarted());
    host->CallBack("ADSS", "RVCallBack");
    Frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(deeper->activeSelf());  // only the direct child is the panel
    // About 3.4 s after the goal was met, still before the fade ends at 3.5 s, so the level and
    // its fader are there to be read.
    Seconds(kFadeSeconds - 0.2);
    EXPECT_FALSE(FadeStarted());
}

TEST_F(Goals, OnlyTheLastRewardRequestIsAnswered) {
    auto* goal = Goal<GoToCutscene2>();
    Frames(1);
    goal->SkipLevel();
    int coins = 0;
    // There is a single place for the reward action, so this assignment replaces the one SkipLevel
    // stored.
    ADSS::Ins().rewardCallback = [&] { ++coins; };  // another caller asks after the skip
    host->CallBack("ADSS", "RVCallBack");
    // Longer than the two-second wait, so a level change started by the skip would have reached
    // its fade.
    Seconds(3);
    EXPECT_EQ(coins, 1);
    EXPECT_FALSE(goal->oneTime);
    EXPECT_FALSE(FadeStarted());
}

}  // namespace
