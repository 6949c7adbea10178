// The page's events reach the engine by play's rules: the same touch look on every screen size,
// fingers on the touch buttons press them, keys give the axes and the touch buttons.
#include "apps/web/WebInput.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"

namespace {

using namespace engine;
using web::WebInput;

class WebInputTest : public ::testing::Test {
protected:
    Engine engine;
    play::TouchButtons touch{engine.feed};
    WebInput input{engine.feed, touch};

    void Frame() {
        input.EndFrame(false);
        engine.Tick(1.0 / 60);
    }
};

// As play's finger look: a drag of a tenth of the width and height looks 128 x 72 reference
// pixels on any screen; the left half walks and does not look.
TEST_F(WebInputTest, RightHalfTouchDragLooksAsInPlay) {
    struct Case {
        int width, height;
        float x, y;          // where the finger lands, as fractions of the screen from the top left
        float lookX, lookY;  // the touch look axes after the drag
    } cases[] = {
        {1280, 720, 0.7f, 0.5f, 256, -144},
        {640, 360, 0.7f, 0.5f, 256, -144},
        {1920, 1080, 0.6f, 0.2f, 256, -144},
        {640, 360, 0.3f, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        input.SetScreen(c.width, c.height);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        input.Finger(1, c.x * w, c.y * h, true, false, false);
        Frame();
        input.Finger(1, (c.x + 0.1f) * w, (c.y + 0.1f) * h, false, false, false);
        Frame();
        EXPECT_NEAR(TouchInput::GetAxis("Mouse X"), c.lookX, 0.5f);
        EXPECT_NEAR(TouchInput::GetAxis("Mouse Y"), c.lookY, 0.5f);
        input.Finger(1, (c.x + 0.1f) * w, (c.y + 0.1f) * h, false, true, false);
        Frame();
        input.Finger(1, c.x * w, c.y * h, false, false, false);  // a lifted finger's stray move
        Frame();
        EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0);
    }
}

// A finger on a shown touch button holds it and does not look; hidden buttons take no press.
TEST_F(WebInputTest, FingerOnATouchButtonPressesIt) {
    input.SetScreen(640, 360);
    touch.Layout(640, 360);
    const ScreenRect& e = touch.buttons()[0].rect;
    const float x = e.x + e.width / 2, y = 360 - (e.y + e.height / 2);
    input.Finger(3, x, y, true, false, true);
    Frame();
    EXPECT_TRUE(TouchInput::GetButtonDown("E"));
    input.Finger(3, x - 100, y, false, false, true);
    Frame();
    EXPECT_TRUE(TouchInput::GetButton("E"));
    EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0);
    input.Finger(3, x - 100, y, false, true, true);
    Frame();
    EXPECT_TRUE(TouchInput::GetButtonUp("E"));

    input.Finger(4, x, y, true, false, false);
    Frame();
    EXPECT_FALSE(TouchInput::GetButton("E"));
}

TEST_F(WebInputTest, KeysGiveTheAxesAndTheTouchButtons) {
    const struct {
        const char* code;
        KeyCode key;
        const char* button;
    } cases[] = {{"KeyE", KeyCode::E, "E"}, {"Space", KeyCode::Space, "Space"}, {"ShiftLeft", KeyCode::LeftShift, "Shift"},
                 {"Escape", KeyCode::Escape, nullptr}, {"KeyQ", KeyCode::Other, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        input.Key(c.code, true, false);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        if (c.button) EXPECT_TRUE(TouchInput::GetButtonDown(c.button));
        input.Key(c.code, false, false);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
    input.Key("KeyW", true, false);
    input.Key("ArrowLeft", true, false);
    Frame();
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 1);
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), -1);
    input.ReleaseAll();
    Frame();
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0);
    EXPECT_FALSE(Input::anyKey());
}

}  // namespace
