#pragma once
// Everything the game remembers between scenes. One instance, placed in the first scene, lives
// until the process ends; every other component reaches it through `gameManagerInstance` and
// reads and writes the fields directly. Each frame it records the continue point and two
// progress flags from the active scene's build index.
#include "engine/core/GameObject.h"
#include "engine/present/Screen.h"

namespace game {
using namespace engine;

class GameManager : public Behaviour {
public:
    static inline Ref<GameManager> gameManagerInstance;

    int activeScene = 0;
    int lastSavedAddress = 0;
    int lastSavedFish = 1;
    Resolution resolution;  // the one the player last picked in the options; not saved
    int resValue = 0;
    int quality = 0;
    int frameRate = 0;
    int frameValue = 0;
    float musicVol = 0;
    float sfxVol = 0;
    bool isFullscreen = false;
    bool isVSync = false;
    bool isPhotoSensitive = false;
    bool isSpaceSensitive = false;
    bool gotFreddi = false;
    bool gotBoner = false;
    bool gotBalls = false;
    bool gotConvo = false;
    bool gotFish = false;
    bool gotCommon = false;
    bool gotRare = false;
    bool gotAll = false;
    bool gotJordan = false;
    bool firstFish = true;
    bool caughtFish = false;
    int cocoNum = 0;
    bool madeItToMannys = false;
    int frondNum = 0;
    int sealNum = 0;
    bool hasCrank = false;
    bool hasKey = false;
    bool hasKnife = false;
    bool hasDynamite = false;
    bool hasLighter = false;
    bool goodEnding = false;
    bool beatTheGame = false;
    bool fishEnding = false;
    int fishLevel = 1;
    bool stageOne = false;
    bool stageTwo = false;
    bool stageThree = false;
    bool stageFour = false;
    bool stageFive = false;
    bool stageSix = false;
    bool stageSeven = false;
    bool stageEight = false;
    bool stageNine = false;
    bool stageTen = false;
    bool stageEleven = false;
    bool stageOneRare = false;
    bool stageTwoRare = false;
    bool stageThreeRare = false;
    bool stageFourRare = false;
    bool stageFiveRare = false;
    bool stageSixRare = false;
    bool stageSevenRare = false;
    bool stageEightRare = false;
    bool stageNineRare = false;
    bool stageTenRare = false;
    bool stageElevenRare = false;
    bool overrideThis = false;

    // The scenes whose build index never becomes the continue point.
    static bool IsExcludedFromContinue(int buildIndex);

    // The bulk resets, one per operation that clears progress; the owners call these.
    void ResetForNewGame();
    void ResetForDoNotLoad();
    // Entering a level forgets what was collected in it (its pickups are back in place).
    void ResetForLevelEntry(int address);
    void ResetForFishingContinue();
    void ResetForFishingQuit();
    void ResetForContinueAfterDeath();
    void ResetForConch();

    // The whole fish collection, the 22 stage flags, is complete.
    bool AllStagesCaught() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void DropCarriedItems();
    void DropCounters();
    void ClearStages();
};

}  // namespace game
