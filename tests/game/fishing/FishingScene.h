/*
 * Sets up a fully wired GoneFishing and plays it stage by stage for the tests. The constructor
 * installs the host and an empty scene, then creates the components with the objects they refer
 * to, and steps one frame at the end. The helpers build on each other: Press taps the key,
 * WaitForBite casts and waits, Hook presses again, and Land forces the catch and leaves by the
 * button. The stage helpers assert the state they hand on.
 */
#pragma once
// The fishing scene built in code: the mini-game with its bars, prompts, sounds, music objects,
// level buttons named by their levels, result buttons and the 22 fish; the pause menu's
// collection page; the completion log; the game state. Random is seeded, frames are 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/present/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RecordingHostActivity.h"
#include "engine/runtime/Time.h"
#include "game/fishing/FishCalc.h"
#include "game/fishing/FishPause.h"
#include "game/fishing/GoneFishing.h"
#include "support/CodeScenes.h"

namespace fishing_test {

using namespace engine;
using namespace game;

class FishingScene : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;

    Engine engine;
    RecordingHostActivity* host = nullptr;
    GameManager* gm = nullptr;
    FishPause* fp = nullptr;
    FishCalc* calc = nullptr;
    GoneFishing* gf = nullptr;
    std::vector<AudioSource*> songs;

    FishingScene() {
        Random::InitState(11);
        auto owned = std::make_unique<RecordingHostActivity>();
        // Ownership moves to HostActivity in the next step, so the raw pointer is taken first. It
        // is valid until the destructor installs null.
        host = owned.get();
        HostActivity::Install(std::move(owned));
        testing_support::InstallScenes(engine, {{"fishing", [] {}}});
        EXPECT_TRUE(engine.LoadFirstScene(0));
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // These names must match songObjectName below, which refers to the same objects by name.
        for (const char* name : {"Song0", "Song1", "Song2", "Song3", "BiteSound"}) songs.push_back(Sound(name));
        fp = GameObject::Create("FishPause")->AddComponent<FishPause>();
        // Starts with an empty collection: the null objects are active and the actual ones hidden.
        // Slot i carries the number i + 1, so index 0 pairs null1 with actual1.
        for (size_t i = 0; i < FishCatalogue::slotCount; ++i) {
            fp->*FishPause::nullSlots[i] = GameObject::Create("null" + std::to_string(i + 1));
            GameObject* actual = GameObject::Create("actual" + std::to_string(i + 1));
            actual->SetActive(false);
            fp->*FishPause::actualSlots[i] = actual;
        }
        calc = GameObject::Create("FishCalc")->AddComponent<FishCalc>();
        gf = GameObject::Create("GoneFishing")->AddComponent<GoneFishing>();
        for (ImageRef GoneFishing::*image : {&GoneFishing::reelUp, &GoneFishing::deadZoneUp, &GoneFishing::tensionUp,
                                             &GoneFishing::timerDown, &GoneFishing::fishTimerUp, &GoneFishing::spacebar,
                                             &GoneFishing::spaceQte, &GoneFishing::tensionQte})
            gf->*image = GameObject::Create("image")->AddComponent<Image>();
        gf->fishCast = Sound("FishCast");
        gf->reelReel = Sound("ReelReel");
        gf->reelSnap = Sound("ReelSnap");
        gf->gotem = {"gotem", 0.5f};
        gf->songObjectName = {"Song0", "Song1", "Song2", "Song3", "BiteSound"};
        gf->myAnimationController = GameObject::Create("Rod")->AddComponent<Animator>();
        gf->m_BigFisherman = GameObject::Create("Fisherman")->AddComponent<Animator>();
        // Level n has the button named n at fishButton[n - 1], hidden at first.
        for (int level = 1; level <= FishCatalogue::levelCount; ++level) {
            GameObject* button = GameObject::Create(std::to_string(level));
            button->SetActive(false);
            gf->fishButton.push_back(button->AddComponent<Button>());
        }
        gf->caughtButton = GameObject::Create("CaughtButton")->AddComponent<Button>();
        gf->continueButton = GameObject::Create("ContinueButton")->AddComponent<Button>();
        gf->typeOfFishText = GameObject::Create("TypeOfFish")->AddComponent<Text>();
        gf->levelText = GameObject::Create("Level")->AddComponent<Text>();
        for (size_t i = 0; i < FishCatalogue::levelCount; ++i) {
            // Both tables hold one member pointer per level, so two passes over levelCount fill
            // all 22 fish.
            for (auto* fish : {&GoneFishing::commonFish, &GoneFishing::rareFish}) {
                GameObject* shown = GameObject::Create("fish");
                shown->SetActive(false);
                gf->*(*fish)[i] = shown;
            }
        }
        gf->fp = fp;
        Frames(1);
    }
    ~FishingScene() override { HostActivity::Install(nullptr); }

    AudioSource* Sound(const std::string& name) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->clip = {name, 30};
        source->playOnAwake = false;
        return source;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(frame);
    }
    // Adding 0.5 rounds to the nearest frame: 2.1 s is 126 frames, and a quotient just below that
    // would otherwise be cut to 125.
    void Seconds(double s) { Frames(static_cast<int>(s / frame + 0.5)); }
    // "Space" goes down for one frame, then up for one.
    void Press() {
        engine.feed.TouchButton("Space", true);
        Frames(1);
        engine.feed.TouchButton("Space", false);
        Frames(1);
    }
    // Casts, and steps until the fish bites (the drawn wait is at most 30 s).
    void WaitForBite() {
        Press();
        // The limit of 2400 frames is 40 s, beyond the longest wait, so a bite that never comes
        // ends in a failed assertion and not an endless loop.
        for (int i = 0; i < 40 * 60 && !gf->fishBiting; ++i) Frames(1);
        // A fatal assertion leaves only this helper; the calling helper or test carries on after
        // it.
        ASSERT_TRUE(gf->fishBiting);
    }
    void Hook() {
        WaitForBite();
        Press();
        ASSERT_TRUE(gf->fishOn);
    }
    // Lands the fish on the next frame, the rare one or the common one, and leaves by the button.
    void Land(bool rare) {
        Hook();
        // Overrides the draw: 100 gives the rare fish and 0 the common one. It must be set a frame
        // before the reel is filled, so that the kind is settled when the fish lands.
        gf->generateRare = rare ? 100 : 0;
        Frames(1);  // isRare follows the draw at the end of a frame
        // Fills the reel at once instead of playing the reeling out.
        gf->reelPercent = 100;
        Frames(1);
        // contUp is raised only some time after the landing, and CaughtTheFish is called once it
        // is.
        Seconds(2.1);
        ASSERT_TRUE(gf->contUp);
        gf->CaughtTheFish();
        Frames(1);
    }
    void ChooseLevel(const std::string& buttonName) {
        // A fresh object with the button's name is selected, not the real button, so the level has
        // to come from the name.
        EventSystem::SetSelectedGameObject(GameObject::Create(buttonName));
        gf->ChangeLevel();
        Frames(1);
    }
    bool Shown(const ButtonRef& button) const { return button->gameObject->activeSelf(); }
    // Counts lines equal to the whole text; a line that merely contains it adds nothing.
    int LogLines(const std::string& text) const {
        int n = 0;
        for (const LogLine& line : Debug::History()) n += line.text == text;
        return n;
    }
};

}  // namespace fishing_test
