#pragma once
// A game of code-built scenes named as in the build list, stepped at 60 frames a second, with
// the few objects the scene-flow components need: faders, loading screens, skip indicators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/present/Animator.h"
#include "engine/present/Image.h"
#include "engine/present/Text.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/state/GameManager.h"
#include "support/CodeScenes.h"

class FlowGame : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;

    engine::Engine engine;
    testing_support::CodeSceneSource* source = nullptr;

    FlowGame() {
        std::vector<std::pair<std::string, testing_support::CodeSceneSource::Builder>> scenes;
        for (const char* name : kSceneNames) scenes.push_back({name, [] {}});
        source = &testing_support::InstallScenes(engine, scenes);
        engine.LoadFirstScene(1);  // a neutral scene to start in
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(frame);
    }
    // Whole frames that make up `seconds`, rounded to the nearest frame.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    void Press(engine::KeyCode key) { engine.feed.Key(key, true); }
    void Release(engine::KeyCode key) { engine.feed.Key(key, false); }
    // Down for one frame, up in the next.
    void Tap(engine::KeyCode key) {
        Press(key);
        Frames(1);
        Release(key);
    }
    int ActiveIndex() { return engine.activeScene().buildIndex; }

    static engine::GameObject* Object(const std::string& name, bool active = true) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->SetActive(active);
        return o;
    }
    static engine::Animator* Fader(const std::string& name = "Fader") {
        return Object(name)->AddComponent<engine::Animator>();
    }
    static engine::Image* ImageOn(const std::string& name, float fill = 0) {
        engine::Image* image = Object(name)->AddComponent<engine::Image>();
        image->fillAmount = fill;
        return image;
    }
    static game::GameManager* State() { return Object("GameManager")->AddComponent<game::GameManager>(); }

private:
    static constexpr const char* kSceneNames[] = {
        "startup", "menu_check", "main_menu", "arrival", "coconut_beach", "raft_cutscene", "jungle_path",
        "road_cutscene", "mannys", "food_menu", "burger", "nuggies", "night_street", "frond_jungle",
        "frond_cutscene", "playplace", "shore_card", "shore_path", "seal_shore", "death", "seal_cutscene",
        "tournament_results", "lighthouse", "cave", "bad_ending", "good_ending", "boss_intro", "boss_arena",
        "tyler_escape", "caught_card", "escape_end", "boss_defeat", "boss_victory", "fishing", "credits_good",
        "bad_credits_cutscene", "fish_ending", "credits_bad", "main_menu_night", "Home", "1"};
};
