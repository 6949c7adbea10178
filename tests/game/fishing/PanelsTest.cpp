/*
 * Checks how the pause menu, the stop panel and the tutorial panel hold the fishing game and give
 * it back. The fixture adds the objects these three need to the fishing scene and links them to
 * one another and to the mini-game. Rules that all three share run as one parameterised suite,
 * where each controller is a pair of functions to pause and resume. The tests after it cover what
 * sets them apart: Escape, the pages, the prompts and the adverts.
 */
#include "FishingScene.h"
#include "engine/present/AudioListener.h"
#include "game/fishing/FishingStop.h"
#include "game/fishing/FishingTutorial.h"

namespace fishing_test {

namespace {

// The fishing scene with its pause menu pages, the two on-screen buttons and their panels.
class Panels : public FishingScene {
public:
    FishingStop* fs = nullptr;
    FishingTutorial* ip = nullptr;
    ButtonRef stopButton, infoButton;

    // Every page starts hidden, so a page found active later was opened by the test. The frame at
    // the end runs only when all links are set, so no component gets its first frame with half of
    // them missing.
    Panels() {
        for (GameObjectRef FishPause::*page : {&FishPause::pauseBG, &FishPause::pauseMenuUI, &FishPause::collectionUI,
                                               &FishPause::returnMenuUI, &FishPause::optionsMenuUI,
                                               &FishPause::mainMenuUI, &FishPause::quitMenuUI}) {
            GameObject* object = GameObject::Create("page");
            object->SetActive(false);
            fp->*page = object;
        }
        fp->fishCaughtText = GameObject::Create("FishCaughtText");
        // The same objects that the mini-game uses for its prompts, so hiding them in the menu
        // hides the real ones.
        fp->spacebar = gf->spacebar->gameObject;
        fp->spaceQte = gf->spaceQte->gameObject;
        fp->gf = gf;
        stopButton = ImageButton("StopButton");
        infoButton = ImageButton("InfoButton");
        fp->stopButton = stopButton->gameObject;
        fp->infoButton = infoButton->gameObject;

        fs = GameObject::Create("FishingStop")->AddComponent<FishingStop>();
        fs->quitUI = GameObject::Create("QuitUI");
        fs->quitUI->SetActive(false);
        fs->thisButton = stopButton;
        fs->tutButton = infoButton;
        fs->tutImage = infoButton->gameObject->GetComponent<Image>();
        ip = GameObject::Create("FishingTutorial")->AddComponent<FishingTutorial>();
        ip->thisButton = infoButton;
        // Each panel also holds the button and image of the other, as both on-screen buttons are
        // switched off while either panel is up.
        ip->stopButton = stopButton;
        ip->stopImage = stopButton->gameObject->GetComponent<Image>();
        // The casts give both list entries one type; a braced list of two different pointer types
        // would not compile here.
        for (FishingPanel* panel : {static_cast<FishingPanel*>(fs), static_cast<FishingPanel*>(ip)}) {
            panel->gf = gf;
            panel->fp = fp;
        }
        gf->fs = fs;
        gf->ip = ip;
        Frames(1);
    }

    ButtonRef ImageButton(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Image>();
        return object->AddComponent<Button>();
    }
    // The key goes down and up in separate frames, so that a second call counts as a new press.
    void Escape() {
        engine.feed.Key(KeyCode::Escape, true);
        Frames(1);
        engine.feed.Key(KeyCode::Escape, false);
        Frames(1);
    }
    // True only if both buttons and both images are in the given state. ButtonsEnabled(false)
    // therefore means that all are off, not just that one of them is.
    bool ButtonsEnabled(bool on) const {
        for (const ButtonRef& button : {stopButton, infoButton})
            if (button->enabled != on || button->gameObject->GetComponent<Image>()->enabled != on) return false;
        return true;
    }
};

// The three pause controllers, each opened and closed the way the player does it.
struct Controller {
    const char* name;
    // Plain function pointers, so the lambdas below cannot capture and get the fixture as an
    // argument.
    void (*pause)(Panels&);
    void (*resume)(Panels&);
};

}  // namespace

class EveryController : public Panels, public ::testing::WithParamInterface<Controller> {
public:
    // Escape works as a switch, so the same key press opens the menu and closes it.
    static Controller Menu() {
        return {"pause menu", [](Panels& t) { t.Escape(); }, [](Panels& t) { t.Escape(); }};
    }
};

const Controller controllers[] = {
    EveryController::Menu(),
    {"stop panel", [](Panels& t) { t.fs->Pause(); }, [](Panels& t) { t.fs->Resume(); }},
    {"tutorial panel", [](Panels& t) { t.ip->Pause(); }, [](Panels& t) { t.ip->Resume(); }},
};

// While any controller is up, a press neither casts nor counts; resuming gives the game back.
TEST_P(EveryController, HoldsTheMiniGameUntilResumed) {
    GetParam().pause(*this);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(AudioListener::pause);
    // The press must be dropped and not kept for later: canCast stays true, and only the new press
    // after resuming casts.
    Press();
    EXPECT_TRUE(gf->canCast) << GetParam().name;
    EXPECT_FALSE(gf->isCasting);
    GetParam().resume(*this);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_FALSE(fp->GameIsPaused || fs->GameIsPaused || ip->GameIsPaused);
    EXPECT_TRUE(ButtonsEnabled(true));
    EXPECT_TRUE(fp->stopButton->activeSelf() && fp->infoButton->activeSelf());
    Press();
    EXPECT_TRUE(gf->isCasting) << GetParam().name;
}

TEST_P(EveryController, HidesTheCatchButtonAndBringsItBack) {
    Hook();
    // 0 is never above a level's rare cap, so the common fish comes every time.
    gf->generateRare = 0;
    Frames(1);
    gf->reelPercent = 100;
    Frames(1);
    // The button appears 2 s after the catch, so it has to be up before the pause can hide it.
    Seconds(2.1);
    ASSERT_TRUE(Shown(gf->caughtButton));
    GetParam().pause(*this);
    EXPECT_FALSE(Shown(gf->caughtButton)) << GetParam().name;
    GetParam().resume(*this);
    EXPECT_TRUE(Shown(gf->caughtButton)) << GetParam().name;
    // Resuming brings back the button that was up, not both result buttons.
    EXPECT_FALSE(Shown(gf->continueButton));
}

// No button was up before the pause, so resuming must not show one.
TEST_P(EveryController, ShowsNoResultButtonAfterAPauseInTheReadyPhase) {
    GetParam().pause(*this);
    GetParam().resume(*this);
    EXPECT_FALSE(Shown(gf->caughtButton)) << GetParam().name;
    EXPECT_FALSE(Shown(gf->continueButton)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Fishing, EveryController, ::testing::ValuesIn(controllers),
                         [](const ::testing::TestParamInfo<Controller>& info) {
                             std::string name = info.param.name;
                             // Test names cannot hold spaces, so "pause menu" becomes
                             // "pause_menu".
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(Panels, EscapeDoesNothingWhileAPanelIsUp) {
    for (FishingPanel* panel : {static_cast<FishingPanel*>(fs), static_cast<FishingPanel*>(ip)}) {
        panel->Pause();
        EXPECT_TRUE(ButtonsEnabled(false));
        Escape();
        EXPECT_FALSE(fp->GameIsPaused);
        EXPECT_FALSE(fp->pauseMenuUI->activeSelf());
        panel->Resume();
        // The same key works again once the panel is gone, so it was the open panel that blocked
        // it.
        Escape();
        EXPECT_TRUE(fp->GameIsPaused);
        Escape();
        EXPECT_FALSE(fp->GameIsPaused);
    }
}

TEST_F(Panels, OnlyTheStopPanelShowsItsPage) {
    ip->Pause();
    EXPECT_FALSE(fs->quitUI->activeSelf());
    ip->Resume();
    fs->Pause();
    EXPECT_TRUE(fs->quitUI->activeSelf());
    fs->Resume();
    EXPECT_FALSE(fs->quitUI->activeSelf());
}

// A confirmation page must be answered first, whether Escape or a button asks to resume.
TEST_F(Panels, ResumeWaitsWhileAConfirmationPageIsUp) {
    using Turn = void (FishPause::*)();
    // Pairs the call that opens each confirmation page with the one that closes it, so both pages
    // go through the same steps.
    const std::pair<Turn, Turn> pages[] = {{&FishPause::MainMenu, &FishPause::CloseMainMenu},
                                           {&FishPause::QuitMenu, &FishPause::CloseQuitMenu}};
    FishPause& menu = *fp;
    for (const auto& [open, close] : pages) {
        Escape();
        ASSERT_TRUE(menu.GameIsPaused);
        (menu.*open)();
        EXPECT_FALSE(fp->pauseMenuUI->activeSelf());
        // Both ways to resume are tried one after the other, and the game has to stay paused
        // through both.
        Escape();
        fp->Resume();
        EXPECT_TRUE(fp->GameIsPaused);
        EXPECT_EQ(Time::timeScale, 0);
        (menu.*close)();
        // Closing the confirmation leads back to the menu, not to the game; from there Escape
        // resumes.
        EXPECT_TRUE(fp->pauseMenuUI->activeSelf());
        Escape();
        EXPECT_FALSE(fp->GameIsPaused);
        EXPECT_FALSE(fp->pauseBG->activeSelf() || fp->pauseMenuUI->activeSelf());
    }
}

TEST_F(Panels, ThePauseMenuHidesThePromptsAndOtherPagesCloseWithIt) {
    Escape();
    EXPECT_FALSE(fp->spacebar->activeSelf() || fp->spaceQte->activeSelf() || fp->fishCaughtText->activeSelf());
    EXPECT_FALSE(fp->stopButton->activeSelf() || fp->infoButton->activeSelf());
    fp->CollectionMenu();
    EXPECT_TRUE(fp->collectionUI->activeSelf());
    // From the collection page one Escape goes straight back to the game, without a stop at the
    // menu, and the prompts return.
    Escape();
    EXPECT_FALSE(fp->collectionUI->activeSelf());
    EXPECT_TRUE(fp->spacebar->activeSelf() && fp->spaceQte->activeSelf() && fp->fishCaughtText->activeSelf());
}

// The panels ask for an advert on each open and close; the pause menu never does.
TEST_F(Panels, OnlyThePanelsAskForAnAdvert) {
    // Drops whatever the set-up may have requested, so the list holds only what the steps below
    // ask for.
    host->requests.clear();
    Escape();
    fp->CollectionMenu();
    fp->CloseCollectionMenu();
    Escape();
    EXPECT_TRUE(host->requests.empty());
    for (FishingPanel* panel : {static_cast<FishingPanel*>(fs), static_cast<FishingPanel*>(ip)}) {
        host->requests.clear();
        panel->Pause();
        panel->Resume();
        EXPECT_EQ(host->requests, (std::vector<std::string>{"ShowAD_YS", "ShowAD_YS"}));
    }
}

}  // namespace fishing_test
