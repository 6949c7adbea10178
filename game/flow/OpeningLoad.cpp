/*
 * Asks about the save by switching two panels from a fresh file check each frame, and lets each
 * answer end in StartTitles, which shows the title card, hides the prompt canvas and enables the
 * titles component. The shared game manager decides whether the question is skipped, and is told
 * to reset when the save is declined.
 */
#include "game/flow/OpeningLoad.h"

#include "game/flow/Shown.h"
#include "game/state/SaveFile.h"

namespace game {

void OpeningLoad::Start() { gm = GameManager::gameManagerInstance; }

// Runs every frame: the panels come back while the component runs unless the beaten-game rule
// hides them; the answers hide the whole prompt canvas instead.
void OpeningLoad::Update() {
    bool exists = SaveFile::Exists(saveDirectory, saveName);
    if (saveExists) saveExists->SetActive(exists);
    if (saveDoesNotExist) saveDoesNotExist->SetActive(!exists);
    // Neither a save nor the flag is enough alone; both must hold before the prompt is bypassed.
    if (exists && gm && gm->beatTheGame) {
        Hide(saveExists);
        Hide(saveDoesNotExist);
        DoNotLoadBeatGame();
    }
}

void OpeningLoad::StartTitles() {
    Show(titleCard);
    Hide(canvasLoader);
    if (ot) ot->enabled = true;
}

void OpeningLoad::LoadGame() { StartTitles(); }

void OpeningLoad::DoNotLoadBeatGame() { StartTitles(); }

void OpeningLoad::DoNotLoad() {
    StartTitles();
    // Only this answer resets manager state; the other two just start the titles.
    if (gm) gm->ResetForDoNotLoad();
}

REGISTER_COMPONENT(OpeningLoad, Behaviour) {
    type.Field("gm", &OpeningLoad::gm)
        .Field("ot", &OpeningLoad::ot)
        .Field("saveDirectory", &OpeningLoad::saveDirectory)
        .Field("saveName", &OpeningLoad::saveName)
        .Field("saveExists", &OpeningLoad::saveExists)
        .Field("saveDoesNotExist", &OpeningLoad::saveDoesNotExist)
        .Field("titleCard", &OpeningLoad::titleCard)
        .Field("canvasLoader", &OpeningLoad::canvasLoader)
        .Method("LoadGame", &OpeningLoad::LoadGame)
        .Method("DoNotLoad", &OpeningLoad::DoNotLoad)
        .Method("DoNotLoadBeatGame", &OpeningLoad::DoNotLoadBeatGame);
}

}  // namespace game
