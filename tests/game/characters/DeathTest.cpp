/*
 * Checks the death panel: it stays hidden for the wait, then appears with a free cursor, and each
 * of its choices loads a scene and either clears or keeps the seals. SetUp builds the panel on top
 * of the Threats fixture, and one parameterised test runs the same sequence for each Choice.
 */
#include "Threats.h"
#include "engine/present/Cursor.h"
#include "game/characters/Death.h"
#include "game/state/GameManager.h"
#include "support/CaseName.h"

namespace characters_test {

struct Choice {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*press)(Death&);
    int scene;
    int seals;
};

class DeathPanel : public Threats, public ::testing::WithParamInterface<Choice> {
protected:
    GameManager* gm = nullptr;
    Death* death = nullptr;

    void SetUp() override {
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Starts above zero so that cleared and kept seals give different results.
        gm->sealNum = 2;
        death = GameObject::Create("DeathCanvas")->AddComponent<Death>();
        death->deathChoices = GameObject::Create("DeathChoices");
        death->loadingScreen = GameObject::Create("LoadingScreen");
        death->loadingBarFill = GameObject::Create("LoadingBarFill")->AddComponent<Image>();
        death->sceneId = 18;
        death->menuId = 2;
        death->timeToWait = 3;
        Cursor::lockState = CursorLockMode::Locked;
        Cursor::visible = false;
    }
};

TEST_P(DeathPanel, ThePanelComesAfterTheWaitAndTheChoiceLoadsItsScene) {
    const Choice& c = GetParam();
    Frames(1);
    // Both objects were created active, so the first frame must have hidden them.
    EXPECT_FALSE(death->deathChoices->activeSelf());
    EXPECT_FALSE(death->loadingScreen->activeSelf());
    Seconds(2.9);
    EXPECT_FALSE(death->deathChoices->activeSelf());
    EXPECT_FALSE(Cursor::visible);
    // At 0.02 s a frame the last check was at about 2.92 s; this step passes the 3 s wait.
    Seconds(0.12);
    EXPECT_TRUE(death->deathChoices->activeSelf());
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible);

    c.press(*death);
    EXPECT_EQ(gm->sealNum, c.seals) << "before the load";
    EXPECT_TRUE(death->loadingScreen->activeSelf());
    EXPECT_TRUE(death->deathChoices->activeSelf()) << "the panel stays up";
    Seconds(0.5);
    EXPECT_EQ(ActiveIndex(), c.scene);
    // Read through the static instance, since the check must hold for whichever manager is current
    // after the load.
    EXPECT_EQ(GameManager::gameManagerInstance->sealNum, c.seals);
}

// The first two choices load the same scene and differ only in the seals.
INSTANTIATE_TEST_SUITE_P(Death, DeathPanel,
                         ::testing::Values(Choice{"continue_clears_the_seals", [](Death& d) { d.ContinueGame(); }, 18, 0},
                                           Choice{"continue_the_other_way_keeps_them", [](Death& d) { d.ContinuePlane(); }, 18, 2},
                                           Choice{"quit_to_the_menu", [](Death& d) { d.QuitGame(); }, 2, 2}),
                         testing_support::CaseName{});

}  // namespace characters_test
