#include "apps/play/InputMapper.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"

namespace {

using namespace engine;
using play::InputMapper;
using play::TouchButtons;

SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event MouseButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    return e;
}

SDL_Event Motion(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

class InputMapperTest : public ::testing::Test {
protected:
    Engine engine;
    TouchButtons touch{engine.feed};
    InputMapper mapper{engine.feed, touch};

    void Frame(std::initializer_list<SDL_Event> events, Vector2 pointer = {0, 0}) {
        for (const SDL_Event& e : events) mapper.Handle(e);
        mapper.EndFrame(pointer);
        engine.Tick(1.0 / 60);
    }
};

// Each key reaches the engine's own key and, for E, Space and Left Shift, the touch button of
// the same job, going down in the frame of the press as a touch press does.
TEST_F(InputMapperTest, KeysReachTheEngineAndTheTouchButtons) {
    struct Case {
        SDL_Scancode code;
        KeyCode key;
        const char* touchButton;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape, nullptr}, {SDL_SCANCODE_RETURN, KeyCode::Return, nullptr},
        {SDL_SCANCODE_LCTRL, KeyCode::LeftControl, nullptr}, {SDL_SCANCODE_SPACE, KeyCode::Space, "Space"},
        {SDL_SCANCODE_E, KeyCode::E, "E"},                   {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift, "Shift"},
        {SDL_SCANCODE_Q, KeyCode::Other, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KeyName(c.key));
        Frame({KeyEvent(c.code, true)});
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::anyKeyDown());
        if (c.touchButton) {
            EXPECT_TRUE(TouchInput::GetButtonDown(c.touchButton));
        }
        Frame({KeyEvent(c.code, true, true)});  // the system's key repeat is not a new press
        EXPECT_TRUE(Input::GetKey(c.key));
        EXPECT_FALSE(Input::GetKeyDown(c.key));
        if (c.touchButton) {
            EXPECT_TRUE(TouchInput::GetButton(c.touchButton) && !TouchInput::GetButtonDown(c.touchButton));
        }
        Frame({KeyEvent(c.code, false)});
        EXPECT_TRUE(Input::GetKeyUp(c.key));
        EXPECT_FALSE(Input::anyKey());
        if (c.touchButton) {
            EXPECT_TRUE(TouchInput::GetButtonUp(c.touchButton));
        }
    }
}

TEST_F(InputMapperTest, AnyKeyHoldsWhileAnyUnnamedKeyIsHeld) {
    Frame({KeyEvent(SDL_SCANCODE_Q, true), KeyEvent(SDL_SCANCODE_Z, true)});
    Frame({KeyEvent(SDL_SCANCODE_Q, false)});
    EXPECT_TRUE(Input::anyKey());
    Frame({KeyEvent(SDL_SCANCODE_Z, false)});
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputMapperTest, MovementKeysDriveTheTouchAxes) {
    struct Case {
        std::initializer_list<SDL_Scancode> held;
        float horizontal, vertical;
    } cases[] = {
        {{SDL_SCANCODE_W}, 0, 1},
        {{SDL_SCANCODE_S, SDL_SCANCODE_D}, 1, -1},
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_UP}, -1, 1},
        {{SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, 0},
        {{SDL_SCANCODE_A, SDL_SCANCODE_LEFT}, -1, 0},  // two keys for one way are not twice as fast
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        for (SDL_Scancode k : c.held) mapper.Handle(KeyEvent(k, true));
        Frame({});
        EXPECT_EQ(TouchInput::GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(TouchInput::GetAxis("Vertical"), c.vertical);
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical);
        for (SDL_Scancode k : c.held) mapper.Handle(KeyEvent(k, false));
    }
}

// Motion is summed over the frame; up on the screen is positive for the game, and the look
// axes fall back to 0 in the first frame without motion.
TEST_F(InputMapperTest, MouseMotionDrivesBothLookAxes) {
    Frame({Motion(10, -4), Motion(5, 0)}, {120, 80});
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.4f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse X"), 30);  // a touch pad's 2 a pixel
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse Y"), 8);
    EXPECT_EQ(Input::mousePosition(), Vector2(120, 80));
    Frame({});
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0);
    EXPECT_EQ(TouchInput::GetAxis("Mouse Y"), 0);
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, float dx = 0, float dy = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y, e.tfinger.dx = dx, e.tfinger.dy = dy;
    return e;
}

// A finger dragged from the right half looks; the same swipe across the screen turns as far on a
// phone-sized window as on a large one, and as far as the mouse moved over the same share of a
// 720-line screen. The left half, a touch button and the mouse events a system makes of a touch
// do not look.
TEST_F(InputMapperTest, RightHalfTouchDragLooksAtTheSameAngleOnEveryScreen) {
    struct Case {
        int width, height;
        float x, y;  // where the finger lands, as fractions of the screen
        float lookX, lookY;  // the touch look axes for a drag of a tenth of the width and height
    } cases[] = {
        {1280, 720, 0.7f, 0.5f, 256, -144},  // 128 x 72 reference pixels, 2 a pixel
        {640, 360, 0.7f, 0.5f, 256, -144},
        {1920, 1080, 0.6f, 0.2f, 256, -144},
        {640, 360, 0.3f, 0.5f, 0, 0},  // the left half walks, it does not look
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        mapper.SetScreen(c.width, c.height);
        Frame({Finger(SDL_FINGERDOWN, 1, c.x, c.y)});
        Frame({Finger(SDL_FINGERMOTION, 1, c.x + 0.1f, c.y + 0.1f, 0.1f, 0.1f)});
        EXPECT_NEAR(TouchInput::GetAxis("Mouse X"), c.lookX, 1e-2f);
        EXPECT_NEAR(TouchInput::GetAxis("Mouse Y"), c.lookY, 1e-2f);
        Frame({Finger(SDL_FINGERUP, 1, c.x + 0.1f, c.y + 0.1f)});
        Frame({Finger(SDL_FINGERMOTION, 1, c.x, c.y, 0.1f, 0)});  // after the lift nothing looks
        EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0);
    }

    touch.Layout(640, 360);
    mapper.SetScreen(640, 360);
    const auto& e = touch.buttons()[0].rect;
    Frame({Finger(SDL_FINGERDOWN, 2, (e.x + 5) / 640, 1 - (e.y + 5) / 360)});
    Frame({Finger(SDL_FINGERMOTION, 2, 0.5f, 0.5f, -0.1f, 0)});
    EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0);
    SDL_Event synthetic = Motion(40, 0);
    synthetic.motion.which = SDL_TOUCH_MOUSEID;
    Frame({synthetic});
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(InputMapperTest, MouseButtonsZeroAndOne) {
    Frame({MouseButton(SDL_BUTTON_LEFT, true), MouseButton(SDL_BUTTON_RIGHT, true)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame({MouseButton(SDL_BUTTON_LEFT, false)});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    Frame({MouseButton(SDL_BUTTON_RIGHT, false)});
    mapper.Handle(MouseButton(SDL_BUTTON_LEFT, true), false);  // a press on a touch button
    Frame({});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::anyKeyDown());
    Frame({MouseButton(SDL_BUTTON_LEFT, false)});
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// An on-screen button held by the mouse and by its key at once goes up only when both let go.
TEST_F(InputMapperTest, TouchButtonHeldByMouseAndKey) {
    touch.Layout(800, 600);
    Vector2 onE(touch.buttons()[0].rect.x + 5, touch.buttons()[0].rect.y + 5);
    ASSERT_TRUE(touch.PointerDown(onE));
    Frame({});
    EXPECT_TRUE(TouchInput::GetButtonDown("E"));
    Frame({KeyEvent(SDL_SCANCODE_E, true)});
    EXPECT_FALSE(TouchInput::GetButtonDown("E"));
    touch.PointerUp();
    Frame({});
    EXPECT_TRUE(TouchInput::GetButton("E"));
    Frame({KeyEvent(SDL_SCANCODE_E, false)});
    EXPECT_TRUE(TouchInput::GetButtonUp("E"));
    EXPECT_FALSE(touch.PointerDown({1, 1}));
}

TEST_F(InputMapperTest, LosingFocusLetsGoOfEverything) {
    Frame({KeyEvent(SDL_SCANCODE_W, true), KeyEvent(SDL_SCANCODE_SPACE, true), MouseButton(SDL_BUTTON_LEFT, true)});
    mapper.ReleaseAll();
    Frame({});
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(TouchInput::GetButton("Space"));
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0);
}

}  // namespace
