#include "FlowGame.h"
#include "game/flow/LevelTimer.h"
#include "game/flow/MenuCheck.h"
#include "game/flow/SimplifiedTimer.h"

using namespace engine;
using namespace game;

namespace {

TEST_F(FlowGame, LevelTimerFadesWhenItRunsOutAndLoadsThreeSecondsLater) {
    struct Case {
        float timer;
        int framesToFade;  // frames before the one in which the fade starts
    } cases[] = {{0, 0}, {-1, 0}, {0.99f, 59}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        engine.LoadFirstScene(1);
        Animator* fader = Fader();
        auto* level = Object("Level")->AddComponent<LevelTimer>();
        level->timer = c.timer;
        level->sceneId = 7;
        level->myAnimationController = fader;
        Frames(c.framesToFade);
        EXPECT_FALSE(fader->GetBool("toAnim"));
        Frames(1);
        EXPECT_TRUE(fader->GetBool("toAnim"));
        Frames(180);
        EXPECT_EQ(ActiveIndex(), 1);
        Frames(1);
        EXPECT_EQ(ActiveIndex(), 7);
    }
}

TEST_F(FlowGame, StoppedTimeHoldsTheCountdownAndTheFade) {
    Animator* fader = Fader();
    auto* level = Object("Level")->AddComponent<LevelTimer>();
    level->timer = 1;
    level->sceneId = 7;
    level->myAnimationController = fader;
    Time::timeScale = 0;
    Seconds(5);
    EXPECT_FLOAT_EQ(level->timer, 1);
    Time::timeScale = 1;
    Seconds(1.5);
    EXPECT_TRUE(fader->GetBool("toAnim"));
    Time::timeScale = 0;
    Seconds(10);
    EXPECT_EQ(ActiveIndex(), 1);
    Time::timeScale = 1;
    Seconds(3);
    EXPECT_EQ(ActiveIndex(), 7);
}

// Both wait `delay` then load by name; Escape loads at once and drops the pending load.
class Escapable : public FlowGame, public ::testing::WithParamInterface<const char*> {
protected:
    GameManager* gm = nullptr;

    void SetUp() override {
        gm = State();
        if (std::string(GetParam()) == "SimplifiedTimer") {
            auto* t = Object("Timer")->AddComponent<SimplifiedTimer>();
            t->delay = 2;
            t->levelName = "main_menu";
        } else {
            auto* t = Object("Check")->AddComponent<MenuCheck>();
            t->delay = 2;
            t->dayMenu = "main_menu";
            t->nightMenu = "main_menu_night";
        }
    }
};

TEST_P(Escapable, LoadsAfterTheDelay) {
    Frames(120);
    EXPECT_EQ(ActiveIndex(), 1);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 1);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 2);
}

TEST_P(Escapable, EscapeLoadsAtOnce) {
    Frames(10);
    Tap(KeyCode::Escape);
    EXPECT_EQ(ActiveIndex(), 1);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 2);
}

TEST_P(Escapable, StoppedTimeHoldsTheWaitButNotEscape) {
    Time::timeScale = 0;
    Seconds(10);
    EXPECT_EQ(ActiveIndex(), 1);
    Tap(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(Timers, Escapable, ::testing::Values("SimplifiedTimer", "MenuCheck"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FlowGame, MenuCheckChoosesTheMenuWhenItLoads) {
    GameManager* gm = State();
    auto* check = Object("Check")->AddComponent<MenuCheck>();
    check->delay = 2;
    check->dayMenu = "main_menu";
    check->nightMenu = "main_menu_night";
    Frames(1);
    EXPECT_EQ(check->gm.Get(), gm);
    gm->madeItToMannys = true;  // reached during the wait: the night menu it is
    Seconds(2.1);
    EXPECT_EQ(ActiveIndex(), 38);
}

}  // namespace
