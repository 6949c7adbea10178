#include "FlowGame.h"
#include "engine/core/Log.h"
#include "game/flow/LoadingScene.h"

using namespace engine;
using namespace game;

namespace {

class LoadStep : public FlowGame {
protected:
    LoadingScene* loader = nullptr;
    GameObject* screen = nullptr;
    Image* bar = nullptr;

    void SetUp() override {
        screen = Object("LoadingScreen");
        bar = ImageOn("Bar", 0.25f);
        loader = Object("Loader")->AddComponent<LoadingScene>();
        loader->loadingScreen = screen;
        loader->loadingBarFill = bar;
        Frames(1);
    }
};

TEST_F(LoadStep, BarShowsProgressOverNinetyPercent) {
    struct Case {
        float progress, fill;
    } cases[] = {{0, 0}, {0.45f, 0.5f}, {0.81f, 0.9f}, {0.9f, 1}, {1, 1}, {-0.1f, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LoadingScreen::BarFill(c.progress), c.fill) << c.progress;
}

TEST_F(LoadStep, ScreenHiddenUntilTheLoadStartsThenTheBarFollowsEachFrame) {
    EXPECT_FALSE(screen->activeSelf());
    engine.minLoadFrames = 10;
    TypeRegistry::Call(*loader, "LoadScene", 7);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);  // the first check, before the engine has stepped the load
    std::vector<float> fills;
    while (ActiveIndex() != 7 && fills.size() < 20) {
        Frames(1);
        if (ActiveIndex() != 7) fills.push_back(bar->fillAmount);
    }
    ASSERT_EQ(fills.size(), 9u);
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], (i + 1) / 9.0f, 1e-5f) << i;
}

TEST_F(LoadStep, HalfFullAtProgressPointFourFiveAndFullBeforeTheLoadIsDone) {
    engine.minLoadFrames = 3;
    loader->LoadScene(7);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 7);
}

TEST_F(LoadStep, LoadDoneAtItsFirstCheckNeverSetsTheBar) {
    engine.minLoadFrames = 0;
    loader->LoadScene(7);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 7);
}

TEST_F(LoadStep, RefusedLoadHidesTheScreenAgainAndTheSceneGoesOn) {
    Debug::ClearHistory();
    loader->LoadScene(99);
    Frames(2);
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_FALSE(screen->activeSelf());
    ASSERT_FALSE(Debug::History().empty());
    EXPECT_NE(Debug::History().back().text.find("99"), std::string::npos);
}

}  // namespace
