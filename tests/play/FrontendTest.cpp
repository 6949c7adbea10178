// The window side of the front-end: the display requests of the game, the cursor, the touch
// buttons under the mouse, fingers on the UI and closing the window.
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "engine/input/Input.h"
#include "engine/present/Button.h"
#include "engine/present/Canvas.h"
#include "engine/present/Image.h"
#include "engine/present/UIRect.h"
#include "engine/present/Cursor.h"
#include "engine/present/QualitySettings.h"
#include "engine/present/Screen.h"
#include "engine/runtime/Time.h"
#include "game/player/FirstPersonController.h"

namespace play_test {
namespace {

using namespace engine;

class FrontendTest : public ::testing::Test, public FrontendFixture {
protected:
    void SetUp() override { Open(); }
};

// The offscreen display lists no real modes, so the engine keeps its common sizes; the current
// resolution is the window's, and what the game asks for is applied to the window.
TEST_F(FrontendTest, DisplayFollowsTheGame) {
    EXPECT_EQ(Screen::currentResolution.width, kWidth);
    EXPECT_EQ(Screen::currentResolution.height, kHeight);
    EXPECT_FALSE(Screen::fullScreen);
    EXPECT_FALSE(Screen::resolutions.empty());

    Screen::SetResolution(400, 300, false);
    QualitySettings::vSyncCount = 0;
    Frames();
    int w = 0, h = 0;
    SDL_GetWindowSize(frontend->window().handle(), &w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);
    QualitySettings::vSyncCount = 1;
    Frames();
    EXPECT_NE(SDL_GL_GetSwapInterval(), 0);

    Screen::SetResolution(0, 0, true);
    Frames();
    EXPECT_TRUE(SDL_GetWindowFlags(frontend->window().handle()) & SDL_WINDOW_FULLSCREEN);
    Screen::SetResolution(0, 0, false);
    Frames();
    EXPECT_FALSE(SDL_GetWindowFlags(frontend->window().handle()) & SDL_WINDOW_FULLSCREEN);
}

// While the cursor is locked the pointer stays at the centre for the game and the UI hears
// nothing, but motion still turns the look axes.
TEST_F(FrontendTest, LockedCursorLooksButDoesNotPoint) {
    Cursor::lockState = CursorLockMode::Locked;
    Cursor::visible = false;
    Frames();
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 10;
    e.motion.xrel = 20;
    Push(e);
    Frames();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2);
    EXPECT_EQ(Input::mousePosition(), Vector2(kWidth / 2, kHeight / 2));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
    Frames();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

// A mouse press on an on-screen button is a touch: the touch layer sees it, the game's mouse
// button does not. The buttons are there only while a player walks and the game runs.
TEST_F(FrontendTest, TouchButtonsWorkWithTheMouseWhileThePlayerWalks) {
    frontend.reset();
    play::FrontendConfig config;
    config.window.width = kWidth;
    config.window.height = kHeight;
    std::string error;
    frontend = play::Frontend::Open(engine, config, error);
    ASSERT_TRUE(frontend) << error;
    Frames();
    EXPECT_FALSE(frontend->touch().shown()) << "no player: a menu or a cutscene";
    auto* walker = GameObject::Create("Player")->AddComponent<game::FirstPersonController>();
    Frames();
    EXPECT_TRUE(frontend->touch().shown());
    walker->enabled = false;  // a dialogue or an overlay stops the player
    Frames();
    EXPECT_FALSE(frontend->touch().shown());
    walker->enabled = true;
    Time::timeScale = 0;  // paused
    Frames();
    EXPECT_FALSE(frontend->touch().shown());
    Time::timeScale = 1;
    Frames();
    ASSERT_TRUE(frontend->touch().shown());
    const auto& space = frontend->touch().buttons()[1];
    ASSERT_STREQ(space.name, "Space");
    int x = static_cast<int>(space.rect.x + space.rect.width / 2), y = static_cast<int>(space.rect.y + space.rect.height / 2);
    EXPECT_GE(space.rect.x + space.rect.width, kWidth - 40) << "at the screen's edge";
    MouseButton(x, y, true);
    Frames();
    EXPECT_TRUE(TouchInput::GetButtonDown("Space"));
    EXPECT_FALSE(Input::GetMouseButton(0));
    MouseButton(x, y, false);
    Frames();
    EXPECT_TRUE(TouchInput::GetButtonUp("Space"));
    MouseButton(10, 10, true);
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(TouchInput::GetButton("Space"));
}

// A finger on the window goes the engine's pointer way: a tap on a button clicks it, and the
// mouse events the system makes up for the same touch are not taken a second time.
TEST_F(FrontendTest, AFingerTapsTheUi) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* o = GameObject::Create("Button");
    o->transform->SetParent(canvas->transform, false);
    auto* r = o->AddComponent<UIRect>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 0};
    r->position = {40, 40};
    r->size = {100, 60};
    o->AddComponent<Image>();
    int clicks = 0;
    o->AddComponent<Button>()->onClick.AddListener([&](const Argument&) { ++clicks; });
    Frames();
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        e.tfinger.x = 90.0f / kWidth;
        e.tfinger.y = 1 - 70.0f / kHeight;
        Push(e);
        SDL_Event synthetic{};
        synthetic.type = type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        synthetic.button.which = SDL_TOUCH_MOUSEID;
        synthetic.button.button = SDL_BUTTON_LEFT;
        synthetic.button.x = 90;
        synthetic.button.y = kHeight - 70;
        Push(synthetic);
        Frames();
        EXPECT_FALSE(Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) << "a touch, not the mouse";
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(FrontendTest, ClosingTheWindowEndsTheLoop) {
    EXPECT_TRUE(frontend->PumpEvents());
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    EXPECT_FALSE(frontend->PumpEvents());
}

}  // namespace
}  // namespace play_test
