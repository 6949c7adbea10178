#include "FlowGame.h"
#include "game/flow/CTimerNoMusic.h"
#include "game/flow/CutsceneTimer.h"
#include "game/flow/SeamlessTransition.h"

using namespace engine;
using namespace game;

namespace {

struct Kind {
    const char* name;
    TimedCutscene* (*make)(GameObject& on);
    bool behindLoadingScreen;  // the end of the timer runs the load step, not a plain load
};

template <class T>
TimedCutscene* Make(GameObject& on) {
    return on.AddComponent<T>();
}

const Kind kKinds[] = {{"CutsceneTimer", &Make<CutsceneTimer>, true},
                       {"CTimerNoMusic", &Make<CTimerNoMusic>, true},
                       {"SeamlessTransition", &Make<SeamlessTransition>, false}};

class TimerCutscenes : public FlowGame, public ::testing::WithParamInterface<Kind> {
protected:
    Animator* fader = nullptr;
    Ref<GameObject> screen;
    Ref<GameObject> skipUI;
    TimedCutscene* timer = nullptr;

    void SetUp() override {
        fader = Fader();
        screen = Object("LoadingScreen");
        skipUI = Object("SkipUI");
        timer = GetParam().make(*Object("Timer"));
        timer->myAnimationController = fader;
        timer->loadingScreen = screen;
        timer->skipUI = skipUI;
        timer->sceneId = 12;
        timer->delay = 2;
        engine.minLoadFrames = 2;
    }
};

TEST_P(TimerCutscenes, AfterTheDelayTheNextSceneLoadsWithoutAFade) {
    Frames(1);  // the wait begins with the first frame
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(skipUI->activeSelf());
    Frames(119);
    EXPECT_FALSE(screen->activeSelf());
    Frames(1);
    EXPECT_FALSE(fader->GetBool("toAnim"));
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_EQ(screen->activeSelf(), GetParam().behindLoadingScreen);
    Frames(GetParam().behindLoadingScreen ? 2 : 1);
    EXPECT_EQ(ActiveIndex(), 12);
}

TEST_P(TimerCutscenes, StoppedTimeHoldsTheTimer) {
    Frames(1);
    Time::timeScale = 0;
    Seconds(10);
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_FALSE(screen->activeSelf());
    Time::timeScale = 1;
    Seconds(2.1);
    EXPECT_EQ(ActiveIndex(), 12);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimerCutscenes, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowGame, EachTimerSkipsWithItsOwnFadeTime) {
    struct Case {
        const char* name;
        TimedCutscene* (*make)(GameObject&, float fade);
    } cases[] = {
        {"CutsceneTimer", [](GameObject& o, float f) -> TimedCutscene* {
             auto* t = o.AddComponent<CutsceneTimer>();
             t->secondsToFadeOut = f;
             return t;
         }},
        {"CTimerNoMusic", [](GameObject& o, float f) -> TimedCutscene* {
             auto* t = o.AddComponent<CTimerNoMusic>();
             t->timeToWait = f;
             return t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.LoadFirstScene(1);
        Ref<GameObject> screen = Object("LoadingScreen");
        TimedCutscene* timer = c.make(*Object("Timer"), 0.5f);
        timer->loadingScreen = screen;
        timer->delay = 100;
        timer->sceneId = 12;
        Frames(1);
        Press(KeyCode::Escape);
        while (!timer->isSkipping) Frames(1);
        Frames(29);  // the fade began in the skip's frame
        EXPECT_FALSE(screen->activeSelf());
        Frames(1);
        EXPECT_TRUE(screen->activeSelf());
        Release(KeyCode::Escape);
    }
}

}  // namespace
