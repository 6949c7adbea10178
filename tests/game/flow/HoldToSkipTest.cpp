#include "FlowGame.h"
#include "game/flow/CTimerNoMusic.h"
#include "game/flow/CutsceneManager.h"
#include "game/flow/CutsceneTimer.h"
#include "game/flow/SeamlessTransition.h"
#include "game/flow/SkipAnimation.h"

using namespace engine;
using namespace game;

namespace {

// Each player with its skip fader wired and a 1 s fade; the automatic change is far away.
struct Player {
    const char* name;
    CutscenePlayer* (*make)(GameObject& on, Animator* fader);
};

template <class T>
CutscenePlayer* Timer(GameObject& on, Animator* fader) {
    T* t = on.AddComponent<T>();
    t->myAnimationController = fader;
    if constexpr (std::is_same_v<T, CTimerNoMusic>) t->timeToWait = 1;
    else t->secondsToFadeOut = 1;
    return t;
}

CutscenePlayer* Manager(GameObject& on, Animator* fader) {
    auto* m = on.AddComponent<CutsceneManager>();
    m->fadeOutAnimController = fader;
    m->secondsToFadeOut = 1;
    m->sentences = {"one", "two"};
    return m;
}

const Player kPlayers[] = {{"CutsceneTimer", &Timer<CutsceneTimer>},
                           {"CTimerNoMusic", &Timer<CTimerNoMusic>},
                           {"SeamlessTransition", &Timer<SeamlessTransition>},
                           {"CutsceneManager", &Manager}};

class HoldToSkipRule : public FlowGame, public ::testing::WithParamInterface<Player> {
protected:
    Animator* fader = nullptr;
    GameObject* skipUI = nullptr;
    Image* skipImage = nullptr;
    GameObject* screen = nullptr;
    CutscenePlayer* player = nullptr;

    void SetUp() override {
        fader = Fader();
        skipUI = Object("SkipUI");
        skipImage = ImageOn("SkipImage");
        screen = Object("LoadingScreen");
        player = GetParam().make(*Object("Player"), fader);
        player->sceneId = 7;
        player->delay = 100;
        player->skipUI = skipUI;
        player->skipImage = skipImage;
        player->loadingScreen = screen;
        Frames(1);
    }
    bool Faded() const { return fader->GetBool("toAnim"); }
};

TEST_P(HoldToSkipRule, BrokenHoldsNeverSkip) {
    EXPECT_FALSE(skipUI->activeSelf());
    Press(KeyCode::Escape);
    Seconds(2.9);
    EXPECT_TRUE(skipUI->activeSelf());
    EXPECT_NEAR(player->escTimer, 2.9f, 1e-3f);
    Release(KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(skipUI->activeSelf());
    EXPECT_EQ(player->escTimer, 0);
    Press(KeyCode::Escape);
    Seconds(2.9);
    EXPECT_FALSE(player->isSkipping);
    EXPECT_FALSE(Faded());
}

TEST_P(HoldToSkipRule, UnbrokenHoldSkipsOnceAndTheFillLagsAFrame) {
    Press(KeyCode::Escape);
    while (!player->isSkipping && player->escTimer < 4) Frames(1);
    ASSERT_TRUE(player->isSkipping);
    EXPECT_NEAR(player->escTimer, 3, 1.0 / 60);
    EXPECT_TRUE(Faded());
    EXPECT_LT(skipImage->fillAmount, 1);  // the fill shows the timer as the last frame left it
    EXPECT_NEAR(skipImage->fillAmount, (player->escTimer - frame) / 3, 1e-4);
    Frames(1);
    EXPECT_FLOAT_EQ(skipImage->fillAmount, 1);

    // Holding on starts no second skip; the first fades for 1 s, then shows the loading screen.
    fader->ResetTrigger("toAnim");
    Ref<GameObject> shown = screen;
    int frames = 1;
    while (!shown->activeSelf() && frames < 120) {
        Frames(1);
        frames++;
        EXPECT_FALSE(Faded());
    }
    EXPECT_EQ(frames, 60);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 7);
    EXPECT_FALSE(shown);
}

TEST_P(HoldToSkipRule, PausedGameCannotFillTheTimer) {
    Time::timeScale = 0;
    Press(KeyCode::Escape);
    Seconds(5);
    EXPECT_EQ(player->escTimer, 0);
    EXPECT_TRUE(skipUI->activeSelf());
    EXPECT_FALSE(player->isSkipping);
    Time::timeScale = 1;
    Seconds(1);
    EXPECT_NEAR(player->escTimer, 1, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Players, HoldToSkipRule, ::testing::ValuesIn(kPlayers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowGame, SkipAnimationTriggersOnceAndThenIgnoresEscape) {
    Animator* animation = Fader("Animation");
    GameObject* skipUI = Object("SkipUI");
    auto* skip = Object("Skip")->AddComponent<SkipAnimation>();
    skip->myAnimController = animation;
    skip->skipUI = skipUI;
    Frames(1);
    EXPECT_FALSE(skipUI->activeSelf());

    Press(KeyCode::Escape);
    Seconds(2.9);
    Release(KeyCode::Escape);
    Frames(1);
    Press(KeyCode::Escape);
    Seconds(2.9);
    EXPECT_FALSE(animation->GetBool("skip"));
    Seconds(0.2);
    EXPECT_TRUE(animation->GetBool("skip"));
    EXPECT_FALSE(skip->canUse);

    // Still held: the indicator is gone and the timer stays at 0.
    animation->ResetTrigger("skip");
    Seconds(4);
    EXPECT_FALSE(skipUI->activeSelf());
    EXPECT_EQ(skip->escTimer, 0);
    EXPECT_FALSE(animation->GetBool("skip"));
}

}  // namespace
