// The game as a new player meets it, in a real window through the offscreen driver, driven only
// by SDL mouse and key events pushed into the window's queue: first launch, "Begin", the main
// menu, a new game, the first level, its pause button, the options with the volume slider
// dragged, back, resume. Each step is checked in the game's state (the runner's dump of it) and
// in the picture where the pointer acts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FrontendFixture.h"
#include "StateDumper.h"
#include "TempPath.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/present/UiScene.h"

namespace play_test {
namespace {

using namespace engine;

class PlayerPath : public ::testing::Test, public FrontendFixture {
protected:
    static constexpr int W = 1280, H = 720;

    void SetUp() override {
        // Settings go to the data folder and saves beside the working folder: both start empty.
        auto data = TempPath("player_path");
        std::filesystem::create_directories(data);
        std::filesystem::current_path(data);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        engine.buildList = BuildListFile::Read(GAME_CONTENT);
        engine.SetSceneSource(std::make_unique<JsonSceneSource>(GAME_CONTENT));
        Open(false, W, H);
        std::string error;
        ASSERT_TRUE(engine.LoadFirstScene(0, &error)) << error;
        Run(10);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) frontend->Frame(1.0 / 60);
    }
    // Frames until `done` holds, at most `seconds` of game frames.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            frontend->Frame(1.0 / 60);
        }
        return done();
    }
    void Snap() { picture = {W, H, frontend->ReadPixels()}; }
    bool InScene(const char* name) { return engine.activeScene().name == name; }

    // Where an object shows on the window, from the UI as the window last drew it.
    ScreenRect RectOf(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        EXPECT_TRUE(o) << name;
        int i = o ? frontend->ui().IndexOf(o) : -1;
        EXPECT_GE(i, 0) << name << " is not drawn";
        return i >= 0 ? frontend->ui().elements()[static_cast<size_t>(i)].rect : ScreenRect{};
    }
    static Vector2 Centre(const ScreenRect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    // Window events, at UI pixels (y up), turned into the window's coordinates (y down).
    static int WindowY(float y) { return H - 1 - static_cast<int>(y); }
    void MoveTo(Vector2 at, int xrel = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(at.x);
        e.motion.y = WindowY(at.y);
        e.motion.xrel = xrel;
        Push(e);
    }
    void Button(Vector2 at, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = WindowY(at.y);
        Push(e);
    }
    void Key(SDL_Scancode code) {
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.scancode = code;
            Push(e);
            Run(2);
        }
    }
    // Moves onto the object, checks the picture reacts to the pointer there, and clicks it.
    void Click(const std::string& name) {
        const ScreenRect r = RectOf(name);
        const Vector2 at = Centre(r);
        const int faceX = static_cast<int>(r.x) + 4, faceY = static_cast<int>(r.y) + 4;  // beside its label
        Run(1);
        Snap();
        Rgb before = At(faceX, faceY);
        MoveTo(at);
        Run(2);
        Snap();
        Rgb hovered = At(faceX, faceY);
        EXPECT_GT(hovered.DistanceTo(before), 8) << name << " shows the pointer over it: " << before << " " << hovered;
        Button(at, true);
        Run(1);
        Button(at, false);
        Run(2);
    }
    nlohmann::ordered_json Dump(const std::string& object, const std::string& type) {
        GameObject* o = GameObject::Find(object);
        EXPECT_TRUE(o) << object;
        const TypeInfo* t = TypeRegistry::Find(type);
        Component* c = o && t ? o->GetComponent(*t) : nullptr;
        EXPECT_TRUE(c) << object << " " << type;
        return c ? runner::StateDumper::Fields(*c) : nlohmann::ordered_json();
    }
    bool Active(const std::string& name) { return GameObject::Find(name) != nullptr; }
};

TEST_F(PlayerPath, FromFirstLaunchToTheOptionsOfThePausedFirstLevel) {
    ASSERT_TRUE(Active("SaveDoesNotExist")) << "first launch: the fresh-start panel";
    Click("StartButton");
    ASSERT_TRUE(Active("TitleCard"));
    Key(SDL_SCANCODE_ESCAPE);  // once the titles are on, Escape goes on at once
    ASSERT_TRUE(RunUntil([&] { return InScene("main_menu"); }, 10)) << engine.activeScene().name;
    Run(30);

    Click("NewGameButton");
    Click("YesButton");  // the new game asks first
    ASSERT_TRUE(RunUntil([&] { return InScene("arrival"); }, 15)) << engine.activeScene().name;
    Run(60);

    // The look holds the mouse in a walking level; Escape frees it for the pause button.
    Key(SDL_SCANCODE_ESCAPE);
    Snap();
    Rgb level = At(W / 2, H / 2);
    Click("PauseButton");
    EXPECT_EQ(Dump("PauseCanvas", "PauseGame")["GameIsPaused"], true);
    Snap();
    EXPECT_GT(level.DistanceTo(At(W / 2, H / 2)), 20) << "the pause page lies over the level";

    Click("PauseCanvas/PauseMenu/OptionsButton");
    ASSERT_TRUE(Active("PauseCanvas/OptionsMenu"));
    ScreenRect slider = RectOf("PauseCanvas/OptionsMenu/MusicSlider");
    Vector2 knob(slider.x + slider.width - slider.height / 2, slider.y + slider.height / 2);  // at full volume
    Vector2 quarter(slider.x + slider.height / 2 + (slider.width - slider.height) * 0.25f, knob.y);
    MoveTo(knob);
    Run(1);
    Button(knob, true);
    Run(1);
    for (int step = 1; step <= 4; ++step) {
        MoveTo({knob.x + (quarter.x - knob.x) * static_cast<float>(step) / 4, knob.y});
        Run(1);
    }
    Button(quarter, false);
    Run(2);
    const float music = Dump("PauseCanvas/OptionsMenu/MusicSlider", "Slider")["value"].get<float>();
    EXPECT_NEAR(music, 0.25f, 0.03f);
    EXPECT_NEAR(Dump("GameManager", "GameManager")["musicVol"].get<float>(), music, 1e-4f);
    Snap();
    // The knob's light face (dimmed a little under the pointer) moved from the end to the pointer.
    const Rgb now = At(static_cast<int>(quarter.x), static_cast<int>(quarter.y));
    const Rgb end = At(static_cast<int>(knob.x), static_cast<int>(knob.y));
    EXPECT_GE(std::min({now.r, now.g, now.b}), 200) << "the knob sits under the pointer: " << now;
    EXPECT_LT(std::min({end.r, end.g, end.b}), 150) << "and no longer at the end: " << end;

    Click("PauseCanvas/OptionsMenu/BackButton");
    EXPECT_FALSE(Active("PauseCanvas/OptionsMenu"));
    ASSERT_TRUE(Active("PauseCanvas/PauseMenu"));
    Click("PauseCanvas/PauseMenu/ResumeButton");
    EXPECT_EQ(Dump("PauseCanvas", "PauseGame")["GameIsPaused"], false);
    Run(2);
    Snap();
    EXPECT_LE(level.DistanceTo(At(W / 2, H / 2)), 20) << "the level shows again";
}

}  // namespace
}  // namespace play_test
