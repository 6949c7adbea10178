/*
 * Runs the pause menu of the fishing scene and keeps its collection page up to date. Escape
 * switches between Pause and Resume, which change time, sound, the HUD pieces and `GameIsPaused`
 * together, and the page methods swap one menu page for another. Each frame Update also reads the
 * catch flags and, for every filled slot, swaps its null object for its actual one. Time and sound
 * settings outlast the menu, so both ways of leaving the scene reset them before loading.
 */
#include "game/fishing/FishPause.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/present/AudioListener.h"
#include "engine/present/Cursor.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/fishing/GoneFishing.h"
#include "game/flow/Shown.h"

namespace game {

// Element i belongs to collection slot i + 1, so the order must follow FishCatalogue: elements 0
// to 10 are the common fish, 11 to 21 the rare ones. Pointers to members let a loop walk fields
// that are declared one by one.
const FishPause::Slots FishPause::nullSlots{
    &FishPause::null1,  &FishPause::null2,  &FishPause::null3,  &FishPause::null4,  &FishPause::null5,
    &FishPause::null6,  &FishPause::null7,  &FishPause::null8,  &FishPause::null9,  &FishPause::null10,
    &FishPause::null11, &FishPause::null12, &FishPause::null13, &FishPause::null14, &FishPause::null15,
    &FishPause::null16, &FishPause::null17, &FishPause::null18, &FishPause::null19, &FishPause::null20,
    &FishPause::null21, &FishPause::null22};
// Must keep the same order as `nullSlots`, because one index picks from both: slot 15 uses element
// 14 of each, hiding `null15` and showing `actual15`.
const FishPause::Slots FishPause::actualSlots{
    &FishPause::actual1,  &FishPause::actual2,  &FishPause::actual3,  &FishPause::actual4,  &FishPause::actual5,
    &FishPause::actual6,  &FishPause::actual7,  &FishPause::actual8,  &FishPause::actual9,  &FishPause::actual10,
    &FishPause::actual11, &FishPause::actual12, &FishPause::actual13, &FishPause::actual14, &FishPause::actual15,
    &FishPause::actual16, &FishPause::actual17, &FishPause::actual18, &FishPause::actual19, &FishPause::actual20,
    &FishPause::actual21, &FishPause::actual22};

void FishPause::Start() {
    // Heard while the listener holds every other sound of the scene.
    if (pauseSound) {
        pauseSound->ignoreListenerPause = true;
        pauseSound->ignoreListenerVolume = true;
    }
    gm = GameManager::gameManagerInstance;
    HideLoadingScreen();
}

// A filled slot is never emptied again in the scene: flags only go from false to true here.
void FishPause::Update() {
    // `CanPause` guards both directions, so while it is false Escape cannot close an open menu
    // either. Pause and Resume do not check it themselves, so a direct call to them ignores it.
    if (Input::GetKeyDown(KeyCode::Escape) && CanPause) GameIsPaused ? Resume() : Pause();
    // Comes after the Escape check, so pausing works without a game state; only the collection
    // needs one.
    if (!gm) return;
    // Slots count from 1, as the catalogue does, hence the - 1 at both tables.
    for (int slot = 1; slot <= FishCatalogue::slotCount; ++slot) {
        if (!FishCatalogue::SlotFilled(*gm, slot)) continue;
        Hide(this->*nullSlots[static_cast<size_t>(slot - 1)]);
        Show(this->*actualSlots[static_cast<size_t>(slot - 1)]);
    }
}

void FishPause::Pause() {
    if (pauseSound) pauseSound->Play();
    AudioListener::pause = true;
    Hide(infoButton);
    Hide(stopButton);
    Show(pauseMenuUI);
    Show(pauseBG);
    // Resume shows the same three again. A piece added to only one of the two lists would stay
    // hidden after a pause or stay on screen during it.
    HideAll({fishCaughtText, spacebar, spaceQte});
    Time::timeScale = 0;
    GameIsPaused = true;
    Cursor::visible = true;
    if (gf) gf->ShowResultButtons(false);
}

// A confirmation page on screen must be answered first, whether Escape or a button asks.
void FishPause::Resume() {
    // Leaving before anything changes keeps the pause whole: time, sound and `GameIsPaused` stay
    // as they are. The options, collection and return pages do not block; they are closed below.
    if ((mainMenuUI && mainMenuUI->activeInHierarchy()) || (quitMenuUI && quitMenuUI->activeInHierarchy())) return;
    AudioListener::pause = false;
    Show(infoButton);
    Show(stopButton);
    // Covers every page and not just the pause menu, since Resume can be called while another one
    // is open.
    HideAll({pauseMenuUI, optionsMenuUI, collectionUI, returnMenuUI, mainMenuUI, quitMenuUI, pauseBG});
    ShowAll({fishCaughtText, spacebar, spaceQte});
    Time::timeScale = 1;
    GameIsPaused = false;
    // The cursor stays unlocked and visible after the pause too.
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
    if (gf) gf->ShowResultButtons(true);
}

// The first argument is the page being left and the second the page being opened, so each Close
// method passes its opener's pair in reverse. All of these pages are reached from the pause menu
// and lead back to it.
void FishPause::MainMenu() { TurnPage(pauseMenuUI, mainMenuUI); }
void FishPause::CloseMainMenu() { TurnPage(mainMenuUI, pauseMenuUI); }
void FishPause::ReturnMenu() { TurnPage(pauseMenuUI, returnMenuUI); }
void FishPause::CloseReturnMenu() { TurnPage(returnMenuUI, pauseMenuUI); }
void FishPause::QuitMenu() { TurnPage(pauseMenuUI, quitMenuUI); }
void FishPause::CloseQuitMenu() { TurnPage(quitMenuUI, pauseMenuUI); }
void FishPause::CollectionMenu() { TurnPage(pauseMenuUI, collectionUI); }
void FishPause::CloseCollectionMenu() { TurnPage(collectionUI, pauseMenuUI); }
void FishPause::OptionsMenu() { TurnPage(pauseMenuUI, optionsMenuUI); }
void FishPause::CloseOptionsMenu() { TurnPage(optionsMenuUI, pauseMenuUI); }

// Leaving the scene: the next one must not start frozen or silent.
void FishPause::LoadLevel() {
    Time::timeScale = 1;
    AudioListener::pause = false;
    // The load runs as a sequence over several steps, so time and sound are already back to normal
    // while it is under way.
    StartSequence(LoadSceneAsync(sceneId));
}

// Loads `menuId` directly, without the sequence that LoadLevel starts for `sceneId`.
void FishPause::LoadMenu() {
    Time::timeScale = 1;
    AudioListener::pause = false;
    SceneManager::LoadScene(menuId);
}

REGISTER_COMPONENT(FishPause, Behaviour) {
    type.Field("GameIsPaused", &FishPause::GameIsPaused)
        .Field("CanPause", &FishPause::CanPause)
        .Field("gm", &FishPause::gm)
        .Field("gf", &FishPause::gf)
        .Field("infoButton", &FishPause::infoButton)
        .Field("stopButton", &FishPause::stopButton)
        .Field("pauseBG", &FishPause::pauseBG)
        .Field("pauseMenuUI", &FishPause::pauseMenuUI)
        .Field("collectionUI", &FishPause::collectionUI)
        .Field("returnMenuUI", &FishPause::returnMenuUI)
        .Field("optionsMenuUI", &FishPause::optionsMenuUI)
        .Field("mainMenuUI", &FishPause::mainMenuUI)
        .Field("quitMenuUI", &FishPause::quitMenuUI)
        .Field("fishCaughtText", &FishPause::fishCaughtText)
        .Field("spacebar", &FishPause::spacebar)
        .Field("spaceQte", &FishPause::spaceQte);
    RegisterLoadingScreen(type);
    type.Field("sceneId", &FishPause::sceneId)
        .Field("menuId", &FishPause::menuId)
        .Field("pauseSound", &FishPause::pauseSound)
        .Method("Pause", &FishPause::Pause)
        .Method("Resume", &FishPause::Resume)
        .Method("MainMenu", &FishPause::MainMenu)
        .Method("CloseMainMenu", &FishPause::CloseMainMenu)
        .Method("ReturnMenu", &FishPause::ReturnMenu)
        .Method("CloseReturnMenu", &FishPause::CloseReturnMenu)
        .Method("QuitMenu", &FishPause::QuitMenu)
        .Method("CloseQuitMenu", &FishPause::CloseQuitMenu)
        .Method("CollectionMenu", &FishPause::CollectionMenu)
        .Method("CloseCollectionMenu", &FishPause::CloseCollectionMenu)
        .Method("OptionsMenu", &FishPause::OptionsMenu)
        .Method("CloseOptionsMenu", &FishPause::CloseOptionsMenu)
        .Method("PauseMenu", &FishPause::PauseMenu)
        .Method("QuitGame", &FishPause::QuitGame)
        .Method("LoadLevel", &FishPause::LoadLevel)
        .Method("LoadMenu", &FishPause::LoadMenu);
    // Registers the slot fields under numbered names that count from 1: i = 14 gives "null15" and
    // "actual15", matching the members at that element of the two tables. A wrong order in a table
    // would therefore tie a name to another slot's object.
    for (size_t i = 0; i < FishCatalogue::slotCount; ++i) {
        const std::string k = std::to_string(i + 1);
        type.Field(("null" + k).c_str(), FishPause::nullSlots[i])
            .Field(("actual" + k).c_str(), FishPause::actualSlots[i]);
    }
}

}  // namespace game
