/*
 * Runs the fishing round as flags and timers that Update tests every frame and short sequences
 * rewrite. DefaultFish opens casting, CastLine leads into FishBite, and the hook window opened
 * there ends in FishOn or LoseFish; after that, reel progress ends in Land, while the dead-zone
 * timer or the error margin ends in LoseFish. Both outcomes wait on a result button, whose handler
 * goes through LeaveResult back to DefaultFish. The level in the game state picks the tuning row
 * at the bite and the record at the catch, so it has to stay the same between them.
 */
#include "game/fishing/GoneFishing.h"

#include <charconv>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/present/EventSystem.h"
#include "engine/runtime/Time.h"
#include "game/fishing/FishingStop.h"
#include "game/fishing/FishingTutorial.h"
#include "game/flow/Shown.h"
#include "game/host/ADSS.h"

namespace game {

// Entry k belongs to level k + 1. Land, LeaveResult and the field registration below index both
// tables this way, so the order must not change.
const GoneFishing::FishObjects GoneFishing::commonFish{
    &GoneFishing::level1Fish, &GoneFishing::level2Fish,  &GoneFishing::level3Fish, &GoneFishing::level4Fish,
    &GoneFishing::level5Fish, &GoneFishing::level6Fish,  &GoneFishing::level7Fish, &GoneFishing::level8Fish,
    &GoneFishing::level9Fish, &GoneFishing::level10Fish, &GoneFishing::level11Fish};
const GoneFishing::FishObjects GoneFishing::rareFish{
    &GoneFishing::level1FishRare,  &GoneFishing::level2FishRare, &GoneFishing::level3FishRare,
    &GoneFishing::level4FishRare,  &GoneFishing::level5FishRare, &GoneFishing::level6FishRare,
    &GoneFishing::level7FishRare,  &GoneFishing::level8FishRare, &GoneFishing::level9FishRare,
    &GoneFishing::level10FishRare, &GoneFishing::level11FishRare};

namespace {

// The prompts and bars are images the mini-game switches on and off; their objects belong to
// the pause menu, which shows and hides them on its own.
void Enable(const ImageRef& image, bool on) {
    if (image) image->enabled = on;
}

void SetShown(const ButtonRef& button, bool shown) {
    if (button) button->gameObject->SetActive(shown);
}

void Trigger(const AnimatorRef& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

// A button's object is named by its level; any other name is level 0.
int LevelNamed(const std::string& name) {
    int level = 0;
    // The whole name has to be a number: "7" gives 7, while "7a" stops short of the end and an
    // empty name fails to parse, so both give 0.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
    return ec == std::errc() && end == name.data() + name.size() ? level : 0;
}

}  // namespace

void GoneFishing::Start() {
    gm = GameManager::gameManagerInstance;
    if (gm) gm->firstFish = false;
    Enable(spaceQte, false);
    Enable(tensionQte, false);
    Enable(spacebar, true);
    StartSequence(DefaultFish());
    Enable(timerDown, false);
    SetShown(caughtButton, false);
    SetShown(continueButton, false);
    // The first level's button is shown here because ShowUnlockedButtons starts from the second
    // entry.
    if (!fishButton.empty()) SetShown(fishButton[0], true);
}

void GoneFishing::Update() {
    ApplyLevelRules();
    const bool running = Running();
    const bool pressed = TouchInput::GetButtonDown("Space");
    const float dt = Time::deltaTime;

    // This countdown moves only while a bite is open. FishOn, FishMissed and Land all put
    // hookTimer back to 0, which the tests further down read as no window at all.
    if (fishBiting && running) {
        Enable(timerDown, true);
        hookTimer -= dt;
        SetFill(timerDown, hookTimerSet > 0 ? hookTimer / hookTimerSet : 0);  // no row read yet: no window
        // Played once per music entry every frame of the bite, hence the small volume.
        if (AudioSource* bite = Song(4))
            for (size_t i = 0; i < songObjectName.size(); ++i) bite->PlayOneShot(gotem, 0.03f);
    }
    if (fishOn && running) {
        Trigger(myAnimationController, "fishon");
        if (!isStruggling) Enable(spaceQte, true);
        Enable(timerDown, false);
        hookTimer = 0;
        Reel(pressed, TouchInput::GetButton("Space"));
        SetFill(reelUp, reelPercent / 100);
        SetFill(deadZoneUp, deadZoneTimer / 3);
        SetFill(tensionUp, tension / 100);
        SetFill(fishTimerUp, deadZoneRange / 100);
    }
    ShowUnlockedButtons();
    if (canCast && pressed && running) StartSequence(CastLine());
    // Presses during the two-second cast do nothing, since cantHook is not raised until FishBite
    // begins.
    if (cantHook && !canCast && pressed && running) LoseFish();  // struck before the bite
    // Above zero the window is open and below zero it has run out, so exactly 0 is the neutral
    // value. FishOn resets it to 0, which keeps later reeling presses from hooking again and the
    // expiry test from firing.
    if (hookTimer > 0 && pressed && running) {
        FishOn();
        fishOn = true;
        Enable(timerDown, false);
        if (reelReel) reelReel->Play();
    }
    // This has to come before the cap test below: a loss by dead zone leaves the timer at its cap,
    // and without the reset LoseFish would run again on the next frame.
    if (fishMissed && running) {
        Enable(timerDown, false);
        deadZoneTimer = 0;
    }
    if (hookTimer < 0 && running) LoseFish();  // the hook window ran out
    if (reelPercent >= 100 && running) StartSequence(isRare ? RareFishCaught() : FishCaught());
    // Time under the floor adds up over the whole fight, because climbing back out does not reset
    // the timer. With the default cap of 3, two seconds under it now and one more later lose the
    // fish.
    if (reelPercent <= deadZoneRange && !isStruggling && running) deadZoneTimer += dt;
    if (deadZoneTimer >= deadZoneTimeCap && running) LoseFish();
    if (tension > tensionCap && !isStruggling && running) {
        // Raised before the sequence starts, so the tension still above the cap cannot start a
        // second struggle on the next frame.
        isStruggling = true;
        StartSequence(BigStruggle());
    }
    // The margin is counted from 0 in each struggle and must exceed the cap: with a cap of 3 and
    // one point a press, the third press is forgiven and the fourth loses the fish.
    if (marginOfError > static_cast<float>(marginOfErrorCap) && running) LoseFish();
    // Follows the roll made in FishBite: with a rareCap of 90, a roll of 91 is rare and 90 is not.
    // The catch test above therefore uses the value worked out on an earlier frame.
    isRare = generateRare > rareCap;
}

// Update keeps running while a controller has stopped time, so a zero time step alone would not
// hold back presses. A controller that is not assigned never holds the game.
bool GoneFishing::Running() const {
    return !(fp && fp->GameIsPaused) && !(ip && ip->GameIsPaused) && !(fs && fs->GameIsPaused);
}

// The two flags stay set while the buttons are hidden, so resuming brings back just the one that
// was up.
void GoneFishing::ShowResultButtons(bool shown) {
    if (contUp) SetShown(caughtButton, shown);
    if (buttUp) SetShown(continueButton, shown);
}

void GoneFishing::Reel(bool pressed, bool held) {
    const float dt = Time::deltaTime;
    if (gm && gm->isSpaceSensitive) {
        if (pressed) {
            reelPercent += reelMultiplier * 10 * dt;
            tensionAdder = Random::Range(tensionRangeStart, tensionRangeEnd);
            tension += 2 * tensionAdder * dt;
        }
        // Holding costs 10 points a second here, so a cap of 3 is passed after a little over 0.3
        // seconds of holding during a struggle.
        if (isStruggling && held) marginOfError += 10 * dt;
    } else {
        if (pressed) {
            // Each press is worth a fixed step in this mode, which also applies without a game
            // state. With a multiplier of 2 a press adds 10, so ten presses take the starting 0.1
            // to 100.1 if nothing decays in between.
            reelPercent += reelMultiplier * 5;
            tensionAdder = Random::Range(tensionRangeStart, tensionRangeEnd);
            tension += tensionAdder;
        }
        if (isStruggling && pressed) marginOfError += 1;
    }
}

Sequence GoneFishing::DefaultFish() {
    isCatching = false;
    SetLevelButtonsClickable(true);
    if (myAnimationController) {
        myAnimationController->Rebind();
        myAnimationController->ResetTrigger("nothing");
    }
    if (m_BigFisherman) m_BigFisherman->Rebind();
    // Casting is possible again only from here on; on the result screen canCast is still false, so
    // "Space" does not cast behind the button.
    canCast = true;
    Enable(spacebar, true);
    marginOfError = -1;
    SetFill(reelUp, 0);
    SetFill(deadZoneUp, 0);
    SetFill(tensionUp, 0);
    SetFill(timerDown, 1);
    SetFill(fishTimerUp, 0);
    // A co_await in the body is what makes this function a coroutine; without one it would have to
    // build and return a Sequence itself.
    co_await NextFrame();
}

Sequence GoneFishing::CastLine() {
    isCasting = true;
    Enable(spacebar, false);
    if (fishCast) fishCast->Play();
    // The level buttons stay locked until DefaultFish. FishBite tunes the fight by the current
    // level and Land records the catch by it, so a change in between would credit the wrong fish.
    SetLevelButtonsClickable(false);
    canCast = false;
    Trigger(m_BigFisherman, "isCasting");
    co_await WaitSeconds(2);
    co_await FishBite();
}

Sequence GoneFishing::FishBite() {
    isCasting = false;
    Enable(timerDown, false);
    // Armed for the whole random wait below, during which Update treats a press as striking too
    // early.
    cantHook = true;
    deadZoneRange = 0;
    CancelInvoke();
    // A level outside the table keeps the last tuning, with the floor left at 0.
    if (const FishLevel* row = gm ? FishCatalogue::Level(gm->fishLevel) : nullptr) {
        fishName = row->fishName;
        rareFishName = row->rareFishName;
        rareCap = row->rareCap;
        randomRangeStart = 5;
        randomRangeEnd = row->randomRangeEnd;
        hookTimerSet = row->hookTimerSet;
        reelMultiplier = row->reelMultiplier;
        reelSubtractor = row->reelSubtractor;
        tensionRangeStart = 0;
        tensionRangeEnd = row->tensionRangeEnd;
        stopTimer = row->stopTimer;
        marginOfErrorCap = row->marginOfErrorCap;
        deadZoneAdder = row->deadZoneAdder;
        // The floor starts below the reel's range as a head start: with an adder of 5 it needs
        // four ticks, about four seconds after the strike, to climb to 0.
        deadZoneRange = -20;
        deadZoneTimer = 0;
    }
    waitTime = Random::Range(randomRangeStart, randomRangeEnd);
    generateRare = Random::Range(0, 101);
    co_await WaitSeconds(waitTime);
    Trigger(m_BigFisherman, "isHooked");
    // These three change together with no wait between them, so no frame sees the window open
    // while a press still counts as early.
    cantHook = false;
    fishBiting = true;
    hookTimer = hookTimerSet;
}

void GoneFishing::FishOn() {
    Silence(0);
    if (AudioSource* reeling = Song(1)) {
        // Silence leaves this song at volume 0 after an earlier round, so the volume must be
        // restored before playing.
        reeling->volume = 0.585f;
        reeling->Play();
    }
    Trigger(m_BigFisherman, "isOn");
    Enable(spaceQte, true);
    Enable(timerDown, false);
    marginOfError = 0;
    fishBiting = false;
    hookTimer = 0;
    // Decay applies only above 0.1, so the reel holds at this starting value until the first
    // press.
    reelPercent = 0.1f;
    // Both timers find their methods by the names registered at the end of this file, so a rename
    // has to change both places. CancelInvoke in FishMissed and Land ends them.
    InvokeRepeating("decreaseReelPercent", 0.5f, 0.5f);
    InvokeRepeating("increaseDeadZone", 1, 1);
}

void GoneFishing::decreaseReelPercent() {
    // The last step may overshoot zero: 0.5 less a subtractor of 2 gives -1.5, and the value then
    // rests there until a press raises it.
    if (reelPercent > 0.1f && !isStruggling && Running()) reelPercent -= reelSubtractor;
}

void GoneFishing::increaseDeadZone() {
    if (!isStruggling && Running()) deadZoneRange += deadZoneAdder;
}

// Reel decay, the floor and the dead-zone timer stand still meanwhile; presses still count.
Sequence GoneFishing::BigStruggle() {
    Enable(spaceQte, false);
    if (reelReel) reelReel->Pause();
    Enable(tensionQte, true);
    Trigger(m_BigFisherman, "isStruggling");
    co_await WaitSeconds(stopTimer);
    // The flag and the tension are cleared without a wait between them; a frame with the flag down
    // and the tension still above the cap would start another struggle. On the early return Land
    // has already cleared the tension.
    isStruggling = false;
    if (isCatching) co_return;  // landed meanwhile: the catch has the screen
    if (reelReel) reelReel->Play();
    Trigger(m_BigFisherman, "backToReel");
    tension = 0;
    marginOfError = 0;
    Enable(tensionQte, false);
    Enable(spaceQte, true);
    co_await NextFrame();
}

// The loss stops every sequence first, the wait for a bite and a struggle included.
void GoneFishing::LoseFish() {
    StopAllSequences();
    StartSequence(FishMissed());
    if (reelSnap) reelSnap->Play();
}

Sequence GoneFishing::FishMissed() {
    CancelInvoke();
    if (reelReel) reelReel->Stop();
    SetShown(continueButton, true);
    buttUp = true;
    Trigger(m_BigFisherman, "isLost");
    Enable(spaceQte, false);
    Enable(timerDown, false);
    Enable(tensionQte, false);
    tension = 0;
    fishOn = isRare = cantHook = isStruggling = fishBiting = false;
    fishMissed = true;
    // These are the resting values shared with Land. The reel at 0 lies above a floor of -1, so
    // the dead-zone timer does not run while the result is on screen.
    marginOfError = -1;
    hookTimer = 0;
    reelPercent = 0;
    deadZoneRange = -1;
    Silence(1);
    StartSong(3);
    co_await NextFrame();
}

Sequence GoneFishing::FishCaught() { co_await Land(false); }
Sequence GoneFishing::RareFishCaught() { co_await Land(true); }

Sequence GoneFishing::Land(bool rare) {
    isStruggling = false;
    // A catch does not stop other sequences, so a struggle may still be waiting; this flag tells
    // it to end without restarting the reel sound or the prompts.
    isCatching = true;
    CancelInvoke();
    Trigger(m_BigFisherman, "isCaught");
    if (reelReel) reelReel->Stop();
    Enable(spaceQte, false);
    Enable(tensionQte, false);
    fishBiting = fishOn = false;
    tension = 0;
    hookTimer = 0;
    // Dropping below 100 keeps Update from starting the same catch again on the next frame.
    reelPercent = 0;
    deadZoneRange = -1;
    marginOfError = -1;
    if (typeOfFishText)
        typeOfFishText->text = rare ? "你钓到了稀有的 " + rareFishName + "!" : "你抓住了 " + fishName + "!";
    if (gm) gm->caughtFish = gm->gotFish = true;
    Silence(1);
    StartSong(2);
    if (const FishLevel* row = gm ? FishCatalogue::Level(gm->fishLevel) : nullptr) {
        // The index is used only once a row was found. A rare catch at level 3 gives k = 2 and
        // shows level3FishRare.
        const size_t k = static_cast<size_t>(gm->fishLevel - 1);
        Show(this->*(rare ? rareFish : commonFish)[k]);
        // The row holds member pointers into the game state, so the common and the rare catch of a
        // level are marked separately.
        gm.Get()->*(rare ? row->rare : row->common) = true;
        if (gm->fishLevel == FishCatalogue::levelCount) (rare ? gm->gotBoner : gm->gotFreddi) = true;
    }
    co_await WaitSeconds(2);
    SetShown(caughtButton, true);
    // Set along with the button, so a panel closed during the two-second wait does not bring the
    // button up early.
    contUp = true;
}

void GoneFishing::CaughtTheFish() {
    ADSS::Ins().ShowCustomAd();
    StopAllSequences();
    // Only a catch advances the level; AdvanceToNext, the way out of a loss, leaves it alone. It
    // runs before LeaveResult so that the next round begins on the new level.
    AdvanceLevel();
    LeaveResult(contUp, caughtButton);
}

void GoneFishing::AdvanceToNext() {
    ADSS::Ins().ShowCustomAd();
    StopAllSequences();
    LeaveResult(buttUp, continueButton);
}

void GoneFishing::LeaveResult(bool& upFlag, const ButtonRef& button) {
    // Both tables are hidden in full, so it does not matter which fish was shown, or whether one
    // was.
    for (const FishObjects* fish : {&commonFish, &rareFish})
        for (GameObjectRef GoneFishing::*object : *fish) Hide(this->*object);
    if (typeOfFishText) typeOfFishText->text = "";
    isRare = false;
    if (myAnimationController) {
        // Update sets this trigger on every frame of the reel, so one may still be pending and
        // would compete with the idle trigger.
        myAnimationController->ResetTrigger("fishon");
        myAnimationController->SetTrigger("nothing");
    }
    Trigger(m_BigFisherman, "isDone");
    fishMissed = false;
    upFlag = false;
    SetShown(button, false);
    StartSequence(DefaultFish());
}

// Nothing is selected only when no button was pressed: the level stays as it is.
void GoneFishing::ChangeLevel() {
    GameObject* pressed = EventSystem::currentSelectedGameObject();
    if (gm && pressed) gm->fishLevel = LevelNamed(pressed->name);
}

void GoneFishing::ApplyLevelRules() {
    if (!gm) return;
    // With lastSavedFish at 4, level 4 allows an advance and level 2 forbids it; a level above
    // lastSavedFish leaves the flag as it was. Level 11 is the ceiling, so 12 becomes 11.
    if (gm->fishLevel != 11 && gm->fishLevel == gm->lastSavedFish) canIncreaseLev = true;
    if (gm->fishLevel < gm->lastSavedFish) canIncreaseLev = false;
    if (gm->fishLevel >= 11) {
        canIncreaseLev = false;
        gm->fishLevel = 11;
    }
    if (levelText) levelText->text = "等级 " + std::to_string(gm->fishLevel);
}

// Entry k is the button of level k + 1; buttons are never hidden again in the scene.
void GoneFishing::ShowUnlockedButtons() {
    if (!gm) return;
    // Catching level k reveals entry k, the button of level k + 1: a catch at level 1 shows the
    // button of level 2. The last level is left out because nothing follows it.
    for (int k = 1; k < FishCatalogue::levelCount; ++k)
        if (FishCatalogue::Caught(*gm, k) && static_cast<size_t>(k) < fishButton.size())
            SetShown(fishButton[static_cast<size_t>(k)], true);
}

// Fishing the highest unlocked level moves on; replaying a lower one never does.
void GoneFishing::AdvanceLevel() {
    if (!gm) return;
    // The flag was worked out in Update for the level just fished, so the level is raised before
    // lastSavedFish moves.
    if (canIncreaseLev) gm->fishLevel += 1;
    // The loop runs upwards and overwrites, so the highest caught level wins: with 1, 2 and 3
    // caught, lastSavedFish ends at 4. With none caught it is left unchanged.
    for (int k = 1; k < FishCatalogue::levelCount; ++k)
        if (FishCatalogue::Caught(*gm, k)) gm->lastSavedFish = k + 1;
}

void GoneFishing::SetLevelButtonsClickable(bool clickable) {
    for (const ButtonRef& button : fishButton)
        if (button) button->interactable = clickable;
}

void GoneFishing::SetFill(const ImageRef& bar, float fill) {
    if (bar) bar->fillAmount = fill;
}

AudioSource* GoneFishing::Song(size_t entry) const {
    // A list that is too short, an object that is not found or one without an audio source gives
    // null, which each caller checks before use.
    if (entry >= songObjectName.size()) return nullptr;
    GameObject* song = GameObject::Find(songObjectName[entry]);
    return song ? song->GetComponent<AudioSource>() : nullptr;
}

// Silencing is for good: the volume stays 0 until the song is started at a volume again.
void GoneFishing::Silence(size_t entry) {
    if (AudioSource* song = Song(entry)) {
        song->volume = 0;
        song->Stop();
    }
}

void GoneFishing::StartSong(size_t entry) {
    if (AudioSource* song = Song(entry)) song->Play();
}

REGISTER_COMPONENT(GoneFishing, Behaviour) {
    type.Field("reelUp", &GoneFishing::reelUp)
        .Field("deadZoneUp", &GoneFishing::deadZoneUp)
        .Field("tensionUp", &GoneFishing::tensionUp)
        .Field("timerDown", &GoneFishing::timerDown)
        .Field("fishTimerUp", &GoneFishing::fishTimerUp)
        .Field("spacebar", &GoneFishing::spacebar)
        .Field("spaceQte", &GoneFishing::spaceQte)
        .Field("tensionQte", &GoneFishing::tensionQte)
        .Field("fishCast", &GoneFishing::fishCast)
        .Field("reelReel", &GoneFishing::reelReel)
        .Field("reelSnap", &GoneFishing::reelSnap)
        .Field("gotem", &GoneFishing::gotem)
        .Field("songObjectName", &GoneFishing::songObjectName)
        .Field("myAnimationController", &GoneFishing::myAnimationController)
        .Field("m_BigFisherman", &GoneFishing::m_BigFisherman)
        .Field("fishButton", &GoneFishing::fishButton)
        .Field("caughtButton", &GoneFishing::caughtButton)
        .Field("continueButton", &GoneFishing::continueButton)
        .Field("typeOfFishText", &GoneFishing::typeOfFishText)
        .Field("levelText", &GoneFishing::levelText);
    // The names are built from the table position, so entry 0 registers "level1Fish" and
    // "level1FishRare"; the tables' order therefore decides which scene reference lands in which
    // level.
    for (size_t i = 0; i < GoneFishing::commonFish.size(); ++i) {
        const std::string level = "level" + std::to_string(i + 1) + "Fish";
        type.Field(level.c_str(), GoneFishing::commonFish[i]).Field((level + "Rare").c_str(), GoneFishing::rareFish[i]);
    }
    type.Field("fp", &GoneFishing::fp)
        .Field("ip", &GoneFishing::ip)
        .Field("fs", &GoneFishing::fs)
        .Field("gm", &GoneFishing::gm)
        .Field("tensionCap", &GoneFishing::tensionCap)
        .Field("deadZoneTimeCap", &GoneFishing::deadZoneTimeCap)
        .Field("reelPercent", &GoneFishing::reelPercent)
        .Field("reelMultiplier", &GoneFishing::reelMultiplier)
        .Field("reelSubtractor", &GoneFishing::reelSubtractor)
        .Field("tension", &GoneFishing::tension)
        .Field("tensionAdder", &GoneFishing::tensionAdder)
        .Field("tensionRangeStart", &GoneFishing::tensionRangeStart)
        .Field("tensionRangeEnd", &GoneFishing::tensionRangeEnd)
        .Field("marginOfError", &GoneFishing::marginOfError)
        .Field("marginOfErrorCap", &GoneFishing::marginOfErrorCap)
        .Field("deadZoneRange", &GoneFishing::deadZoneRange)
        .Field("deadZoneAdder", &GoneFishing::deadZoneAdder)
        .Field("deadZoneTimer", &GoneFishing::deadZoneTimer)
        .Field("hookTimerSet", &GoneFishing::hookTimerSet)
        .Field("hookTimer", &GoneFishing::hookTimer)
        .Field("randomRangeStart", &GoneFishing::randomRangeStart)
        .Field("randomRangeEnd", &GoneFishing::randomRangeEnd)
        .Field("waitTime", &GoneFishing::waitTime)
        .Field("stopTimer", &GoneFishing::stopTimer)
        .Field("generateRare", &GoneFishing::generateRare)
        .Field("rareCap", &GoneFishing::rareCap)
        .Field("fishName", &GoneFishing::fishName)
        .Field("rareFishName", &GoneFishing::rareFishName)
        .Field("isRare", &GoneFishing::isRare)
        .Field("canCast", &GoneFishing::canCast)
        .Field("isCasting", &GoneFishing::isCasting)
        .Field("cantHook", &GoneFishing::cantHook)
        .Field("fishBiting", &GoneFishing::fishBiting)
        .Field("fishOn", &GoneFishing::fishOn)
        .Field("isStruggling", &GoneFishing::isStruggling)
        .Field("isCatching", &GoneFishing::isCatching)
        .Field("fishMissed", &GoneFishing::fishMissed)
        .Field("contUp", &GoneFishing::contUp)
        .Field("buttUp", &GoneFishing::buttUp)
        .Field("canIncreaseLev", &GoneFishing::canIncreaseLev)
        .Method("CaughtTheFish", &GoneFishing::CaughtTheFish)
        .Method("AdvanceToNext", &GoneFishing::AdvanceToNext)
        .Method("ChangeLevel", &GoneFishing::ChangeLevel)
        .Method("FishOn", &GoneFishing::FishOn)
        .Method("decreaseReelPercent", &GoneFishing::decreaseReelPercent)
        .Method("increaseDeadZone", &GoneFishing::increaseDeadZone);
}

}  // namespace game
