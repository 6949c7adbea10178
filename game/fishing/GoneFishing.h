#pragma once
// The fishing mini-game: cast with "Space", wait for the bite without pressing, strike inside the
// hook window, then tap to reel while the tension, its struggles and the rising dead-zone floor
// try to lose the fish. A catch is recorded in the game state; the level rules, the level buttons
// and the level advance of the catalogue are applied here too.
#include <array>
#include <string>
#include <vector>

#include "engine/core/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Button.h"
#include "engine/present/Image.h"
#include "engine/present/Text.h"
#include "engine/runtime/Sequence.h"
#include "game/fishing/FishCatalogue.h"
#include "game/fishing/FishPause.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class FishingTutorial;
class FishingStop;

class GoneFishing : public Behaviour {
public:
    ImageRef reelUp;
    ImageRef deadZoneUp;
    ImageRef tensionUp;
    ImageRef timerDown;
    ImageRef fishTimerUp;
    ImageRef spacebar;
    ImageRef spaceQte;
    ImageRef tensionQte;
    AudioSourceRef fishCast;
    AudioSourceRef reelReel;
    AudioSourceRef reelSnap;
    AudioClip gotem;
    // Music objects by name: 0 before a fish is on, 1 reeling, 2 caught, 3 lost, 4 plays the bite.
    std::vector<std::string> songObjectName;
    AnimatorRef myAnimationController;
    AnimatorRef m_BigFisherman;
    std::vector<ButtonRef> fishButton;
    ButtonRef caughtButton;
    ButtonRef continueButton;
    TextRef typeOfFishText;
    TextRef levelText;
    GameObjectRef level1Fish, level2Fish, level3Fish, level4Fish, level5Fish, level6Fish, level7Fish, level8Fish,
        level9Fish, level10Fish, level11Fish;
    GameObjectRef level1FishRare, level2FishRare, level3FishRare, level4FishRare, level5FishRare, level6FishRare,
        level7FishRare, level8FishRare, level9FishRare, level10FishRare, level11FishRare;
    Ref<FishPause> fp;
    Ref<FishingTutorial> ip;
    Ref<FishingStop> fs;
    Ref<GameManager> gm;

    float tensionCap = 100;
    float deadZoneTimeCap = 3;

    float reelPercent = 0;
    float reelMultiplier = 0;
    float reelSubtractor = 0;
    float tension = 0;
    float tensionAdder = 0;
    float tensionRangeStart = 0;
    float tensionRangeEnd = 0;
    float marginOfError = 0;
    int marginOfErrorCap = 0;
    float deadZoneRange = -1;
    float deadZoneAdder = 0;
    float deadZoneTimer = 0;
    float hookTimerSet = 0;
    float hookTimer = 0;
    float randomRangeStart = 0;
    float randomRangeEnd = 0;
    float waitTime = 0;
    float stopTimer = 0;
    int generateRare = 0;
    int rareCap = 0;
    std::string fishName;
    std::string rareFishName;
    bool isRare = false;
    bool canCast = false;
    bool isCasting = false;
    bool cantHook = false;
    bool fishBiting = false;
    bool fishOn = false;
    bool isStruggling = false;
    bool isCatching = false;
    bool fishMissed = false;
    bool contUp = false;
    bool buttUp = false;
    bool canIncreaseLev = true;

    void CaughtTheFish();
    void AdvanceToNext();
    void ChangeLevel();
    void FishOn();
    // A pause controller hides the result button that is up and brings it back on resume.
    void ShowResultButtons(bool shown);
    void decreaseReelPercent();
    void increaseDeadZone();

    using FishObjects = std::array<GameObjectRef GoneFishing::*, FishCatalogue::levelCount>;
    static const FishObjects commonFish;
    static const FishObjects rareFish;

protected:
    void Start() override;
    void Update() override;

private:
    Sequence DefaultFish();
    Sequence CastLine();
    Sequence FishBite();
    Sequence BigStruggle();
    Sequence FishMissed();
    Sequence FishCaught();
    Sequence RareFishCaught();
    Sequence Land(bool rare);

    // None of the scene's pause controllers holds the game.
    bool Running() const;
    void Reel(bool pressed, bool held);
    void LoseFish();
    void ApplyLevelRules();
    void ShowUnlockedButtons();
    void AdvanceLevel();
    void SetLevelButtonsClickable(bool clickable);
    // What both result buttons do after their own step: back to Ready.
    void LeaveResult(bool& upFlag, const ButtonRef& button);
    void SetFill(const ImageRef& bar, float fill);
    AudioSource* Song(size_t entry) const;
    void Silence(size_t entry);
    void StartSong(size_t entry);
};

}  // namespace game
