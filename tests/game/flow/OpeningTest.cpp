#include "FlowGame.h"
#include "game/flow/OpeningLoad.h"
#include "game/state/GameLoader.h"
#include "game/state/SaveFile.h"
#include "game/state/TempWorkingDirectory.h"

using namespace engine;
using namespace game;

namespace {

// The start-up scene: the game state, both prompt panels on their canvas, the title card, the
// titles (off until the prompt is answered) with their fader, and the save loader.
class StartUp : public FlowGame {
protected:
    TempWorkingDirectory directory;
    GameManager* gm = nullptr;
    GameObject* canvas = nullptr;
    GameObject* saveExists = nullptr;
    GameObject* saveDoesNotExist = nullptr;
    GameObject* titleCard = nullptr;
    Animator* fader = nullptr;
    OpeningTitles* titles = nullptr;
    OpeningLoad* prompt = nullptr;
    GameLoader* loader = nullptr;

    void Build() {
        gm = State();
        canvas = Object("CanvasLoader");
        saveExists = Object("SaveExists");
        saveDoesNotExist = Object("SaveDoesNotExist");
        saveExists->transform->SetParent(canvas->transform);
        saveDoesNotExist->transform->SetParent(canvas->transform);
        titleCard = Object("TitleCard", false);
        fader = Fader();
        titles = Object("Titles")->AddComponent<OpeningTitles>();
        titles->enabled = false;
        titles->delay = 4;
        titles->fadeDelay = 3;
        titles->levelName = "menu_check";
        titles->myAnimationController = fader;
        prompt = Object("Prompt")->AddComponent<OpeningLoad>();
        prompt->ot = titles;
        prompt->saveExists = saveExists;
        prompt->saveDoesNotExist = saveDoesNotExist;
        prompt->titleCard = titleCard;
        prompt->canvasLoader = canvas;
        loader = Object("Loader")->AddComponent<GameLoader>();
        Frames(1);
    }
    void WriteSave(bool beatTheGame) {
        SaveGameData data;
        data.lastSavedAddress = 6;
        data.musicVol = 0.25f;
        data.beatTheGame = beatTheGame;
        ASSERT_TRUE(SaveFile::Write("Saves", "saveGame", data));
    }
    bool TitlesStarted() const { return titles->enabled && titleCard->activeSelf() && !canvas->activeSelf(); }
};

TEST_F(StartUp, NoSaveOffersTheFreshStartWhichResetsProgressAndStartsTheTitles) {
    Build();
    EXPECT_FALSE(saveExists->activeSelf());
    EXPECT_TRUE(saveDoesNotExist->activeSelf());
    gm->lastSavedAddress = 9;
    gm->cocoNum = 2;
    gm->beatTheGame = true;
    gm->musicVol = 0.5f;
    TypeRegistry::Call(*prompt, "DoNotLoad", {});
    EXPECT_TRUE(TitlesStarted());
    EXPECT_EQ(gm->lastSavedAddress, 0);
    EXPECT_EQ(gm->cocoNum, 0);
    EXPECT_FALSE(gm->beatTheGame);
    EXPECT_EQ(gm->musicVol, 1);
    EXPECT_EQ(gm->sfxVol, 1);
}

TEST_F(StartUp, SaveOffersToLoadAndABeatenSaveSkipsThePromptOnTheNextFrame) {
    WriteSave(true);
    Build();
    EXPECT_TRUE(saveExists->activeSelf());
    EXPECT_FALSE(saveDoesNotExist->activeSelf());
    EXPECT_FALSE(titles->enabled);
    loader->LoadFromFile();
    EXPECT_TRUE(gm->beatTheGame);
    Frames(1);
    EXPECT_FALSE(saveExists->activeSelf());
    EXPECT_FALSE(saveDoesNotExist->activeSelf());
    EXPECT_TRUE(TitlesStarted());
    EXPECT_EQ(gm->lastSavedAddress, 6);
}

TEST_F(StartUp, AlreadyBeatenGameWithASaveStartsTheTitlesAtOnce) {
    WriteSave(false);
    gm = State();
    gm->beatTheGame = true;
    Build();  // the instance made first stays the game state
    EXPECT_TRUE(TitlesStarted());
    EXPECT_FALSE(saveExists->activeSelf());
}

TEST_F(StartUp, AnsweringWithTheSaveStartsTheTitlesAndKeepsProgress) {
    WriteSave(false);
    Build();
    loader->LoadFromFile();
    prompt->LoadGame();
    EXPECT_TRUE(TitlesStarted());
    EXPECT_EQ(gm->lastSavedAddress, 6);
    EXPECT_FLOAT_EQ(gm->musicVol, 0.25f);
}

TEST_F(StartUp, TitlesFadeThenLoadAndEscapeCountsOnlyOnceTheyAreOn) {
    Build();
    Tap(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 1);
    prompt->DoNotLoad();
    Frames(1);  // the titles start in this frame
    Frames(179);
    EXPECT_FALSE(fader->GetBool("toAnim"));
    Frames(1);
    EXPECT_TRUE(fader->GetBool("toAnim"));
    Frames(59);
    EXPECT_EQ(ActiveIndex(), 1);
    Frames(1);  // the load is asked for at 4 s and happens at the next frame
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu_check");
}

TEST_F(StartUp, EscapeDuringTheTitlesLoadsAtOnce) {
    Build();
    prompt->DoNotLoad();
    Frames(30);
    Tap(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu_check");
}

TEST_F(StartUp, FadeLaterThanTheLoadNeverStarts) {
    Build();
    titles->fadeDelay = 5;
    prompt->DoNotLoad();
    Ref<Animator> seen = fader;
    for (int i = 0; i < 300 && seen; ++i) {
        EXPECT_FALSE(seen->GetBool("toAnim"));
        Frames(1);
    }
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu_check");
}

}  // namespace
