/*
 * Drives a MainMenu component through its page operations, its Continue and New Game transitions
 * and quitting, and a MouseOver entry through pointer events. The Menu fixture builds on FlowGame:
 * SetUp creates the page objects, animators, music and Continue button, hands them to the
 * component and runs one frame. The tests then change the shared GameManager or call an operation,
 * step frames, and read the outcome from animator flags, shown pages and the active scene index.
 * Timed transitions are checked on both sides of the frame where they happen.
 */
#include "../flow/FlowGame.h"
#include "engine/core/Log.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Cursor.h"
#include "engine/present/EventSystem.h"
#include "engine/runtime/Application.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MouseOver.h"

using namespace engine;
using namespace game;

namespace {

class Menu : public FlowGame {
protected:
    GameManager* gm = nullptr;
    Animator* camera = nullptr;
    Animator* fader = nullptr;
    Ref<GameObject> mainPage, sure, controls, options, quit;
    AudioSource* music = nullptr;
    Button* continueButton = nullptr;
    MainMenu* menu = nullptr;

    void SetUp() override {
        gm = State();
        camera = Fader("MenuCamera");
        fader = Fader();
        mainPage = Object("MainMenuObjects");
        sure = Object("PlayAreYouSure", false);
        controls = Object("ControlsUI", false);
        options = Object("OptionsMenu", false);
        quit = Object("QuitGameMenu", false);
        music = Object("MenuMusic")->AddComponent<AudioSource>();
        continueButton = Object("Continue")->AddComponent<Button>();
        menu = Object("MainMenu")->AddComponent<MainMenu>();
        menu->cameraAnim = camera;
        menu->fadeAnim = fader;
        menu->mainMenuObjects = mainPage;
        menu->playAreYouSure = sure;
        menu->controlsUI = controls;
        menu->optionsMenu = options;
        menu->quitGameMenu = quit;
        menu->levelToLoad = "arrival";
        menu->mainMenuMusic = music;
        menu->loadButton = continueButton;
        Frames(1);
    }
    // Names come in the fixed order of this list, not the order of opening, so tests can compare
    // with a literal; an empty result means every page is hidden.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Ref<GameObject>& page : {mainPage, sure, controls, options, quit})
            if (page->activeSelf()) shown.push_back(page->name);
        return shown;
    }
};

TEST_F(Menu, ContinueIsEnabledByAContinuePointOrABeatenGame) {
    struct Case {
        int lastSavedAddress;
        bool beatTheGame;
        bool enabled;
    } cases[] = {{0, false, false}, {6, false, true}, {0, true, true}, {23, true, true}};
    for (const Case& c : cases) {
        gm->lastSavedAddress = c.lastSavedAddress;
        gm->beatTheGame = c.beatTheGame;
        // One menu goes through all four rows, so the button has to follow the state on a later
        // frame and not only when the menu starts. Either a nonzero address or a beaten game is
        // enough.
        Frames(1);
        EXPECT_EQ(continueButton->interactable, c.enabled) << c.lastSavedAddress << " " << c.beatTheGame;
    }
}

TEST_F(Menu, FreesAMouseThatALevelLeftHeldForLooking) {
    Cursor::lockState = CursorLockMode::Locked;
    Cursor::visible = false;
    // The fixture's menu had its first frame before the mouse was locked, so a second one is added
    // to stand for a menu entered from a level.
    Object("NextMenu")->AddComponent<MainMenu>();
    Frames(1);
    EXPECT_FALSE(Cursor::HeldForLooking());
}

TEST_F(Menu, EachPageOperationMovesTheCameraAndSwapsThePages) {
    struct Step {
        const char* operation;
        const char* trigger;
        std::vector<std::string> shown;
    } steps[] = {
        {"PlayGame", "start1", {"PlayAreYouSure"}},    {"ReturnToMain", "default", {"MainMenuObjects"}},
        {"Controls", "controls", {"ControlsUI"}},      {"ReturnToMain", "default", {"MainMenuObjects"}},
        {"OptionsMenu", "options", {"OptionsMenu"}},   {"ReturnToMain", "default", {"MainMenuObjects"}},
        {"QuitGame", "quit", {"QuitGameMenu"}},        {"ReturnToMain", "default", {"MainMenuObjects"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.operation);
        // "default" is expected four times, so each step starts from a rebound animator; a flag
        // left from an earlier step would otherwise satisfy the check.
        camera->Rebind();
        ASSERT_TRUE(TypeRegistry::Call(*menu, s.operation, {}));
        EXPECT_TRUE(camera->GetBool(s.trigger));
        EXPECT_EQ(Shown(), s.shown);
    }
}

TEST_F(Menu, ContinueMovesTheCameraFadesAndLoadsTheContinuePointReadAtTheEnd) {
    music->Play();
    gm->lastSavedAddress = 4;
    menu->ContinueGame();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(camera->GetBool("cont"));
    EXPECT_TRUE(Shown().empty());
    // The fade is pinned to one frame: not yet after 119, set after 120.
    Frames(119);
    EXPECT_FALSE(fader->GetBool("toAnim"));
    Frames(1);
    EXPECT_TRUE(fader->GetBool("toAnim"));
    // Changed from 4 to 6 while the fade runs; ending in scene 6 proves the address is read when
    // loading, not when Continue is chosen.
    gm->lastSavedAddress = 6;
    // 120 + 180 = 300 frames still leave scene 1 active; the next frame brings the new scene.
    Frames(180);
    EXPECT_EQ(ActiveIndex(), 1);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 6);
}

TEST_F(Menu, ContinueAfterABeatenGameWithoutAContinuePointGoesToTheStart) {
    gm->beatTheGame = true;
    menu->ContinueGame();
    Seconds(5.1);
    EXPECT_EQ(ActiveIndex(), 0);
}

TEST_F(Menu, NewGameResetsProgressButNotTheContinuePointAndLoadsTheFirstLevel) {
    gm->lastSavedAddress = 22;
    // Progress is moved away from its new-game values so that a field the reset misses shows up:
    // the two fish numbers must go from 7 to 1 and firstFish from false to true. fishEnding,
    // musicVol and the address must keep what is set here.
    gm->beatTheGame = gm->madeItToMannys = gm->hasLighter = gm->stageSevenRare = gm->fishEnding = true;
    gm->fishLevel = gm->lastSavedFish = 7;
    gm->firstFish = false;
    gm->musicVol = 0.3f;
    menu->PlayGame();
    // The reset is checked with no frame in between, so it has to happen inside this call; only
    // the scene change waits.
    menu->ReallyPlayGame();
    EXPECT_EQ(gm->lastSavedAddress, 22);
    EXPECT_FALSE(gm->beatTheGame || gm->madeItToMannys || gm->hasLighter || gm->stageSevenRare);
    EXPECT_TRUE(gm->firstFish && gm->fishEnding);
    EXPECT_EQ(gm->fishLevel, 1);
    EXPECT_EQ(gm->lastSavedFish, 1);
    EXPECT_FLOAT_EQ(gm->musicVol, 0.3f);
    EXPECT_TRUE(camera->GetBool("start2"));
    EXPECT_TRUE(Shown().empty());
    Frames(300);
    EXPECT_EQ(ActiveIndex(), 1);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "arrival");
}

TEST_F(Menu, QuitToDesktopLogsAndEndsTheApplication) {
    Debug::ClearHistory();
    TypeRegistry::Call(*menu, "QuitToDesktop", {});
    EXPECT_TRUE(Application::quitRequested);
    ASSERT_EQ(Debug::History().size(), 1u);
    EXPECT_EQ(Debug::History()[0].text, "quitting...");
}

TEST_F(FlowGame, MouseOverShowsItsHelpWhileThePointerRestsOnTheEntry) {
    GameObject* help = Object("HelpText");
    Text* line = help->AddComponent<Text>();
    GameObject* entry = Object("NewGame");
    auto* over = entry->AddComponent<MouseOver>();
    over->helpText = "Start from the beach.";
    over->helpTextObj = help;
    Frames(1);
    EXPECT_FALSE(help->activeSelf());
    // The test never assigns this field; the component has found the Text on its help object by
    // the end of the first frame.
    EXPECT_EQ(over->m_TextComponent.Get(), line);

    EventSystem::PointerEnter(*entry);
    EXPECT_TRUE(help->activeSelf());
    EXPECT_EQ(line->text, "Start from the beach.");
    EventSystem::PointerExit(*entry);
    EXPECT_FALSE(help->activeSelf());
    EXPECT_EQ(line->text, "");

    EventSystem::PointerEnter(*entry);
    // A press hides the help although the pointer has not left the entry. The frame is needed for
    // the fed button to reach the component.
    engine.feed.MouseButton(0, true);
    Frames(1);
    EXPECT_FALSE(help->activeSelf());
    EXPECT_EQ(line->text, "");
}

}  // namespace
