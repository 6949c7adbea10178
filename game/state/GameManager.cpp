/*
 * Holds the game's progress and settings in one persistent instance and derives part of them from
 * the active scene. Each Update turns the build index into the continue point, latches the
 * progress flags tied to certain scenes and passes both volumes to the mixer. The Reset methods
 * differ in how much they forget; a continue point set by one of them lasts only until Update sees
 * a scene outside excludedScenes.
 */
#include "game/state/GameManager.h"

#include <algorithm>
#include <array>

#include "engine/present/AudioMixer.h"
#include "engine/runtime/Engine.h"
#include "game/state/KeepSingleInstance.h"

namespace game {

namespace {
constexpr std::array excludedScenes{0, 1, 2, 19, 24, 25, 31, 32, 33, 34, 37, 38, 39, 40};
}

// The list names the exceptions, so an index missing from it, such as 3, can be continued from.
// The numbers follow the build order: moving a scene means changing them here, in Update and in
// ResetForLevelEntry.
bool GameManager::IsExcludedFromContinue(int buildIndex) {
    return std::find(excludedScenes.begin(), excludedScenes.end(), buildIndex) != excludedScenes.end();
}

// Done in Awake because other components read gameManagerInstance in their Start.
void GameManager::Awake() { KeepSingleInstance(gameManagerInstance, *this); }

void GameManager::Update() {
    activeScene = SceneManager::GetActiveScene().buildIndex;
    // Going from scene 8 to scene 2 sets activeScene to 2 but leaves lastSavedAddress at 8.
    if (!IsExcludedFromContinue(activeScene)) lastSavedAddress = activeScene;
    // Both flags stay set after the scene is left; nothing in Update clears them.
    if (activeScene == 34 || activeScene == 37) {
        beatTheGame = true;
        fishEnding = true;
    }
    if (activeScene == 8) madeItToMannys = true;
    // The options' sliders only record the volumes; the output hears them from here.
    AudioMixer::musicVolume = musicVol;
    AudioMixer::effectsVolume = sfxVol;
}

// goodEnding goes with the items, so a reset that drops them loses it too.
void GameManager::DropCarriedItems() {
    hasCrank = hasKey = hasKnife = hasDynamite = hasLighter = goodEnding = false;
}

void GameManager::DropCounters() { cocoNum = frondNum = sealNum = 0; }

namespace {
// The collection: every fish of the eleven stages, plain and rare.
constexpr bool GameManager::* stages[] = {
    &GameManager::stageOne,      &GameManager::stageTwo,       &GameManager::stageThree,
    &GameManager::stageFour,     &GameManager::stageFive,      &GameManager::stageSix,
    &GameManager::stageSeven,    &GameManager::stageEight,     &GameManager::stageNine,
    &GameManager::stageTen,      &GameManager::stageEleven,    &GameManager::stageOneRare,
    &GameManager::stageTwoRare,  &GameManager::stageThreeRare, &GameManager::stageFourRare,
    &GameManager::stageFiveRare, &GameManager::stageSixRare,   &GameManager::stageSevenRare,
    &GameManager::stageEightRare, &GameManager::stageNineRare, &GameManager::stageTenRare,
    &GameManager::stageElevenRare};
}  // namespace

// Walks the same table as AllStagesCaught through pointers to members. A new stage flag must be
// added to that table as well, or it is neither cleared here nor counted there.
void GameManager::ClearStages() {
    for (bool GameManager::*stage : stages) this->*stage = false;
}

// One false flag decides it: 21 of the 22 caught still gives false.
bool GameManager::AllStagesCaught() const {
    for (bool GameManager::*stage : stages)
        if (!(this->*stage)) return false;
    return true;
}

// Clears the progress of a run but leaves the settings, the got flags, fishEnding and
// lastSavedAddress alone. A caller that needs another continue point sets it afterwards, as
// ResetForDoNotLoad does.
void GameManager::ResetForNewGame() {
    DropCounters();
    DropCarriedItems();
    madeItToMannys = beatTheGame = false;
    ClearStages();
    firstFish = true;
    caughtFish = false;
    fishLevel = 1;
    lastSavedFish = 1;
}

// Goes further than a new game: both volumes return to 1 and the continue point to 0, an index
// Update never records itself.
void GameManager::ResetForDoNotLoad() {
    ResetForNewGame();
    musicVol = 1;
    sfxVol = 1;
    lastSavedAddress = 0;
}

// The address is the build index of the level being entered. Entering 18 with cocoNum 3 and
// sealNum 2 leaves cocoNum at 3 and sets sealNum to 0; an index without a row changes nothing.
void GameManager::ResetForLevelEntry(int address) {
    switch (address) {
        case 4: cocoNum = 0; break;
        case 13: frondNum = 0; break;
        case 18: sealNum = 0; break;
        case 22: hasLighter = false; break;
        // Unlike DropCarriedItems, this keeps hasLighter, which belongs to row 22.
        case 23: goodEnding = hasCrank = hasKey = hasKnife = hasDynamite = false; break;
        default: break;
    }
}

void GameManager::ResetForFishingContinue() { DropCarriedItems(); }

void GameManager::ResetForFishingQuit() {
    caughtFish = false;
    DropCounters();
    DropCarriedItems();
    // The 3 stays while excluded scenes such as 0 or 1 are active; the next other scene replaces
    // it in Update.
    lastSavedAddress = 3;
}

void GameManager::ResetForContinueAfterDeath() { sealNum = 0; }

// firstFish becomes true again as in a new game, but fishLevel and the caught stages stay.
void GameManager::ResetForConch() {
    cocoNum = 0;
    firstFish = true;
    caughtFish = false;
}

REGISTER_COMPONENT(GameManager, Behaviour) {
    // Registration does not decide what is saved: that list is in SaveGameData, and cocoNum and
    // hasKey, registered here, are not on it.
    type.Field("activeScene", &GameManager::activeScene)
        .Field("lastSavedAddress", &GameManager::lastSavedAddress)
        .Field("lastSavedFish", &GameManager::lastSavedFish)
        .Field("resolution.width", &GameManager::resolution, &Resolution::width)
        .Field("resolution.height", &GameManager::resolution, &Resolution::height)
        .Field("resolution.refreshRate", &GameManager::resolution, &Resolution::refreshRate)
        .Field("resValue", &GameManager::resValue)
        .Field("quality", &GameManager::quality)
        .Field("frameRate", &GameManager::frameRate)
        .Field("frameValue", &GameManager::frameValue)
        .Field("musicVol", &GameManager::musicVol)
        .Field("sfxVol", &GameManager::sfxVol)
        .Field("isFullscreen", &GameManager::isFullscreen)
        .Field("isVSync", &GameManager::isVSync)
        .Field("isPhotoSensitive", &GameManager::isPhotoSensitive)
        .Field("isSpaceSensitive", &GameManager::isSpaceSensitive)
        .Field("gotFreddi", &GameManager::gotFreddi)
        .Field("gotBoner", &GameManager::gotBoner)
        .Field("gotBalls", &GameManager::gotBalls)
        .Field("gotConvo", &GameManager::gotConvo)
        .Field("gotFish", &GameManager::gotFish)
        .Field("gotCommon", &GameManager::gotCommon)
        .Field("gotRare", &GameManager::gotRare)
        .Field("gotAll", &GameManager::gotAll)
        .Field("gotJordan", &GameManager::gotJordan)
        .Field("firstFish", &GameManager::firstFish)
        .Field("caughtFish", &GameManager::caughtFish)
        .Field("cocoNum", &GameManager::cocoNum)
        .Field("madeItToMannys", &GameManager::madeItToMannys)
        .Field("frondNum", &GameManager::frondNum)
        .Field("sealNum", &GameManager::sealNum)
        .Field("hasCrank", &GameManager::hasCrank)
        .Field("hasKey", &GameManager::hasKey)
        .Field("hasKnife", &GameManager::hasKnife)
        .Field("hasDynamite", &GameManager::hasDynamite)
        .Field("hasLighter", &GameManager::hasLighter)
        .Field("goodEnding", &GameManager::goodEnding)
        .Field("beatTheGame", &GameManager::beatTheGame)
        .Field("fishEnding", &GameManager::fishEnding)
        .Field("fishLevel", &GameManager::fishLevel)
        .Field("stageOne", &GameManager::stageOne)
        .Field("stageTwo", &GameManager::stageTwo)
        .Field("stageThree", &GameManager::stageThree)
        .Field("stageFour", &GameManager::stageFour)
        .Field("stageFive", &GameManager::stageFive)
        .Field("stageSix", &GameManager::stageSix)
        .Field("stageSeven", &GameManager::stageSeven)
        .Field("stageEight", &GameManager::stageEight)
        .Field("stageNine", &GameManager::stageNine)
        .Field("stageTen", &GameManager::stageTen)
        .Field("stageEleven", &GameManager::stageEleven)
        .Field("stageOneRare", &GameManager::stageOneRare)
        .Field("stageTwoRare", &GameManager::stageTwoRare)
        .Field("stageThreeRare", &GameManager::stageThreeRare)
        .Field("stageFourRare", &GameManager::stageFourRare)
        .Field("stageFiveRare", &GameManager::stageFiveRare)
        .Field("stageSixRare", &GameManager::stageSixRare)
        .Field("stageSevenRare", &GameManager::stageSevenRare)
        .Field("stageEightRare", &GameManager::stageEightRare)
        .Field("stageNineRare", &GameManager::stageNineRare)
        .Field("stageTenRare", &GameManager::stageTenRare)
        .Field("stageElevenRare", &GameManager::stageElevenRare)
        .Field("overrideThis", &GameManager::overrideThis);
}

}  // namespace game
