/*
 * Checks how PauseGame stops and resumes a level, swaps its pages, leaves for a menu scene and
 * asks the host for adverts. The Pausing fixture installs a recording host, loads the first of
 * three empty scenes and wires a PauseGame to a player ray, two sounds and nine named objects.
 * Tests call its operations directly or by name, then look at the time scale, listener, cursor,
 * ray and shown objects. Those are partly static engine state, so several tests set them to a
 * known value just before the call they measure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/TypeRegistry.h"
#include "engine/present/AudioListener.h"
#include "engine/present/Cursor.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RecordingHostActivity.h"
#include "engine/runtime/Time.h"
#include "game/menus/PauseGame.h"
#include "support/CodeScenes.h"

using namespace engine;
using namespace game;

namespace menus_test {

namespace {

// A host that lets the test look at the level at the moment each request arrives.
struct WatchingHost : RecordingHostActivity {
    std::function<void()> onCall;
    // The callback runs before the request is recorded and before the caller gets its answer, so
    // it sees the level as it was when the operation asked.
    bool Call(const std::string& method) override {
        if (onCall) onCall();
        return RecordingHostActivity::Call(method);
    }
};

class Pausing : public ::testing::Test {
protected:
    Engine engine;
    // Owned by HostActivity once installed; the fixture keeps only this pointer to read requests,
    // and it is valid until the destructor installs null.
    WatchingHost* host = nullptr;
    GameManager* gm = nullptr;
    PauseGame* pause = nullptr;
    PlayerInteract* ray = nullptr;
    AudioSource* pauseSound = nullptr;
    AudioSource* music = nullptr;
    // A std::map iterates in name order, so Shown lists names alphabetically whatever the order of
    // creation.
    std::map<std::string, GameObject*> objects;

    Pausing() {
        auto owned = std::make_unique<WatchingHost>();
        host = owned.get();
        HostActivity::Install(std::move(owned));
        testing_support::InstallScenes(engine, {{"level", [] {}}, {"main_menu", [] {}}, {"menu_night", [] {}}});
        EXPECT_TRUE(engine.LoadFirstScene(0));
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Set before the first frame so that the start-up test can see it being cleared.
        gm->overrideThis = true;
        ray = GameObject::Create("Player")->AddComponent<PlayerInteract>();
        music = Sound("Music", true);
        pause = GameObject::Create("PauseGame")->AddComponent<PauseGame>();
        pause->pi = ray;
        pause->pauseSound = pauseSound = Sound("PauseSound", false);
        // Index 2 in the scenes installed above, which is menu_night.
        pause->sceneId = 2;
        // Runs parallel to names below: entry i of one belongs to entry i of the other. The first
        // four are the level's display and the remaining five are pages, which the loop relies on.
        GameObjectRef PauseGame::*pages[] = {&PauseGame::playerText, &PauseGame::objectiveText, &PauseGame::interactText,
                                             &PauseGame::crosshair,  &PauseGame::pauseMenuUI,   &PauseGame::controlsUI,
                                             &PauseGame::optionsMenuUI, &PauseGame::mainMenuUI, &PauseGame::quitMenuUI};
        const char* names[] = {"PlayerText", "ObjectiveText", "InteractText", "Crosshair", "PauseMenu",
                               "Controls",   "Options",       "BackToMenu",   "Quit"};
        for (size_t i = 0; i < std::size(pages); ++i) {
            GameObject* object = objects[names[i]] = GameObject::Create(names[i]);
            object->SetActive(i < 4);  // the display shows, the pages wait
            pause->*pages[i] = object;
        }
        Frames(1);
    }
    ~Pausing() override { HostActivity::Install(nullptr); }

    AudioSource* Sound(const std::string& name, bool loop) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        // A two-second clip outlasts the half second for which the pause test runs it.
        source->clip = {name, 2.0f};
        source->loop = loop;
        source->playOnAwake = false;
        if (loop) source->Play();
        return source;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (auto& [name, object] : objects)
            if (object->activeSelf()) shown.push_back(name);
        return shown;
    }
    // What an operation can change, as one comparable value.
    std::string State() const {
        // Flags are added only while set, followed by the shown names. Just after Pause the result
        // is "scale 0.000000 listener-paused cursor paused pause-sound PauseMenu". An operation
        // whose effect is not in this text would look as if it did nothing.
        std::string s = "scale " + std::to_string(Time::timeScale) + (AudioListener::pause ? " listener-paused" : "") +
                        (Cursor::visible ? " cursor" : "") + (pause->GameIsPaused ? " paused" : "") +
                        (ray->enabled ? " ray" : "") + (pauseSound->isPlaying() ? " pause-sound" : "") +
                        (gm->overrideThis ? " override" : "") + (engine.loadPending() ? " leaving" : "");
        for (const std::string& name : Shown()) s += " " + name;
        return s;
    }
    void Call(const std::string& method) {
        std::string error;
        // A failed assertion returns from this helper only; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(TypeRegistry::Call(*pause, method, {}, &error)) << error;
    }
};

// Alphabetical, to match what Shown returns.
const std::vector<std::string> hud{"Crosshair", "InteractText", "ObjectiveText", "PlayerText"};

}  // namespace

TEST_F(Pausing, StartingHidesTheCursorAndClearsTheSharedPromptFlag) {
    EXPECT_FALSE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Confined);
    EXPECT_FALSE(gm->overrideThis);
    EXPECT_TRUE(pauseSound->ignoreListenerPause);
    EXPECT_TRUE(pauseSound->ignoreListenerVolume);
}

TEST_F(Pausing, PauseHoldsTheLevelAndResumeGivesItBack) {
    pause->Update1();
    EXPECT_TRUE(pause->GameIsPaused);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(AudioListener::pause);
    EXPECT_FALSE(ray->enabled);
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(Shown(), std::vector<std::string>{"PauseMenu"});
    Frames(30);
    // The pause sound is heard although the listener holds everything else.
    EXPECT_TRUE(pauseSound->isAudible());
    // 30 ticks of 1/60 make 0.5 seconds, so the sound has to advance by real time although the
    // time scale is 0; 0.4 leaves room for rounding.
    EXPECT_GT(pauseSound->time(), 0.4f);
    EXPECT_FALSE(music->isAudible());
    // Silence alone could be muting; an unchanged position over five more frames shows that the
    // music is held.
    const float musicAt = music->time();
    Frames(5);
    EXPECT_EQ(music->time(), musicAt);

    // The same call resumes, because the level is now paused.
    pause->Update1();
    EXPECT_FALSE(pause->GameIsPaused);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_TRUE(ray->enabled);
    EXPECT_FALSE(Cursor::visible);
    EXPECT_EQ(Shown(), hud);
    EXPECT_TRUE(music->isAudible());
}

TEST_F(Pausing, TheToggleWorksOnlyWhileAllowed) {
    // The rows cover all eight combinations. Only CanPause without PauseOverride toggles; in the
    // rest the paused state stays, and the cursor ends up visible exactly when the level is
    // paused.
    struct Case {
        bool canPause, pauseOverride, paused;
        bool pausedAfter, cursorAfter;
    } cases[] = {
        {true, false, false, true, true},   {true, false, true, false, false},
        {false, false, false, false, false}, {false, false, true, true, true},  // paused: the cursor comes back
        {true, true, false, false, false},  {true, true, true, true, true},
        {false, true, false, false, false}, {false, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Pause and Resume are called directly to reach the row's starting state. They have to
        // work whatever the previous row left in CanPause: the fourth row pauses while it is still
        // false.
        if (c.paused != pause->GameIsPaused) c.paused ? pause->Pause() : pause->Resume();
        pause->CanPause = c.canPause;
        pause->PauseOverride = c.pauseOverride;
        // Hidden first, so a visible cursor afterwards can only come from the call under test.
        Cursor::visible = false;
        const float scale = Time::timeScale;
        // Reaching the starting state may already have asked for an advert, which must not be
        // counted.
        host->requests.clear();
        pause->Update1();
        const bool toggled = c.pausedAfter != c.paused;
        EXPECT_EQ(pause->GameIsPaused, c.pausedAfter) << c.canPause << c.pauseOverride << c.paused;
        EXPECT_EQ(Cursor::visible, c.cursorAfter) << c.canPause << c.pauseOverride << c.paused;
        // The scale is either 0 or 1 here, so 1 - scale is its opposite: 1 when resuming from 0,
        // and 0 when pausing from 1.
        EXPECT_EQ(Time::timeScale, toggled ? 1 - scale : scale);
        // The toggle asks for no advert of its own; Pause or Resume asks for one.
        EXPECT_EQ(host->requests.size(), toggled ? 1u : 0u);
    }
}

TEST_F(Pausing, ResumeFromASubPageHidesEveryPage) {
    for (const char* open : {"MainMenu", "OptionsMenu", "ControlsMenu", "QuitMenu"}) {
        pause->Pause();
        Call(open);
        ASSERT_EQ(Shown().size(), 1u) << open;
        // Resumes with the sub-page still open, without closing it first, so the pause page is not
        // the only one that has to be hidden.
        pause->Resume();
        EXPECT_EQ(Shown(), hud) << open;
        EXPECT_EQ(Time::timeScale, 1) << open;
        EXPECT_FALSE(Cursor::visible) << open;
        EXPECT_FALSE(pause->GameIsPaused) << open;
    }
}

TEST_F(Pausing, SubPagesReplaceThePausePageAndBack) {
    struct Case {
        const char* open;
        const char* page;
        bool cursor;
        const char* close;
    } cases[] = {{"MainMenu", "BackToMenu", true, "CloseMainMenu"},
                 {"OptionsMenu", "Options", false, "CloseOptionsMenu"},
                 {"ControlsMenu", "Controls", true, "CloseControlsMenu"},
                 {"QuitMenu", "Quit", true, "CloseQuitMenu"}};
    pause->Pause();
    for (const Case& c : cases) {
        // Pausing has already shown the cursor, so it is hidden again to find out whether this
        // call shows it. Options is the one page that does not.
        Cursor::visible = false;
        Call(c.open);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.page});
        EXPECT_EQ(Cursor::visible, c.cursor) << c.open;
        Cursor::visible = false;
        Call(c.close);
        EXPECT_EQ(Shown(), std::vector<std::string>{"PauseMenu"});
        EXPECT_FALSE(Cursor::visible) << c.close;
        EXPECT_EQ(Time::timeScale, 0) << c.close;
    }
}

// The menu scene must not start frozen or silent.
TEST_F(Pausing, LeavingForTheMenuRestoresTimeAndSound) {
    struct Case {
        const char* method;
        const char* scene;
    } cases[] = {{"LoadMenu", "menu_night"}, {"LoadMenuNew", "main_menu"}};
    // Each row loads scenes, and the music has to survive them to be checked at the end.
    DontDestroyOnLoad(music->gameObject);
    for (const Case& c : cases) {
        // The previous row ended in a menu scene, so each row returns to the level and builds its
        // own PauseGame there. That one gets only a sceneId, so pausing and leaving also run with
        // no pages, ray or sound assigned.
        ASSERT_TRUE(engine.LoadFirstScene(0));
        auto* menu = GameObject::Create("PauseGame")->AddComponent<PauseGame>();
        menu->sceneId = 2;
        Frames(1);
        menu->Pause();
        // Set after the first frame, because starting clears the flag and would hide whether
        // leaving does.
        gm->overrideThis = true;
        std::string error;
        ASSERT_TRUE(TypeRegistry::Call(*menu, c.method, {}, &error)) << error;
        // Checked before the next frame, so time and sound must be restored by the call itself and
        // not by the arriving scene.
        EXPECT_EQ(Time::timeScale, 1) << c.method;
        EXPECT_FALSE(AudioListener::pause) << c.method;
        EXPECT_FALSE(gm->overrideThis) << c.method;
        EXPECT_TRUE(menu->GameIsPaused) << c.method;  // ends with its scene
        Frames(1);
        // LoadMenu follows sceneId to menu_night, while LoadMenuNew reaches main_menu although
        // sceneId is still 2.
        EXPECT_EQ(SceneManager::GetActiveScene().name, c.scene);
        EXPECT_TRUE(music->isAudible()) << c.method;  // the kept music plays on in the menu
    }
}

TEST_F(Pausing, EveryOperationAsksForTheAdvertBeforeItActs) {
    std::vector<std::string> statesAtRequest;
    host->onCall = [&] { statesAtRequest.push_back(State()); };
    // The order matters: each operation starts from a state it can change. Pause is repeated
    // before LoadMenuNew because LoadMenu has already restored time and sound. No frame runs in
    // the loop, so the requested scene never replaces the level.
    for (const char* method : {"Pause", "MainMenu", "CloseMainMenu", "OptionsMenu", "CloseOptionsMenu", "ControlsMenu",
                               "CloseControlsMenu", "QuitMenu", "CloseQuitMenu", "Resume", "Pause", "LoadMenu",
                               "Pause", "LoadMenuNew"}) {
        const std::string before = State();
        host->requests.clear();
        statesAtRequest.clear();
        Call(method);
        EXPECT_EQ(host->requests, std::vector<std::string>{"ShowAD_YS"}) << method;
        // Exactly one entry equal to the earlier state means that a single request was made and
        // nothing had changed by then.
        EXPECT_EQ(statesAtRequest, std::vector<std::string>{before}) << method;
        // Without this, an operation that only asked for the advert would pass the checks above.
        EXPECT_NE(State(), before) << method << " did nothing";
    }
    host->requests.clear();
    // Neither going back to the pause page by this call nor a toggle that is not allowed may ask
    // for an advert.
    Call("PauseMenu");
    pause->CanPause = false;
    Call("Update1");
    EXPECT_TRUE(host->requests.empty());
}

}  // namespace menus_test
