/*
 * Checks how input fed from outside becomes readable by game code. Each test writes to the
 * engine's feed, ticks, then reads through the static input classes; a change is looked for only
 * after a tick, so the order feed, tick, read matters. Covered are the life of a press, axes that
 * persist, pointer motion that does not, and the any-key queries.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

class Inputs : public ::testing::Test {
protected:
    void Frame() { engine.Tick(1.0 / 60); }
    Engine engine;
};

TEST_F(Inputs, WentDownAndUpHoldForOneFrameHeldBetween) {
    struct Frame {
        bool down, held, up;
    };
    // One row per tick: pressed before the first, left alone in the second, released before the
    // third, idle in the fourth. The release tick already reads as not held.
    const Frame expected[] = {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    // The same life of a press on each layer: engine key, mouse button, touch button.
    struct Layer {
        const char* name;
        std::function<void(bool)> press;
        std::function<Frame()> read;
    } layers[] = {
        {"key", [&](bool p) { engine.feed.Key(KeyCode::Escape, p); },
         [] { return Frame{Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape), Input::GetKeyUp(KeyCode::Escape)}; }},
        {"mouse", [&](bool p) { engine.feed.MouseButton(1, p); },
         [] { return Frame{Input::GetMouseButtonDown(1), Input::GetMouseButton(1), Input::GetMouseButtonUp(1)}; }},
        {"touch", [&](bool p) { engine.feed.TouchButton("E", p); },
         [] { return Frame{TouchInput::GetButtonDown("E"), TouchInput::GetButton("E"), TouchInput::GetButtonUp("E")}; }},
    };
    // The layers share one engine; each pass ends with an idle tick, so the next starts with
    // nothing pressed.
    for (auto& layer : layers) {
        std::vector<Frame> seen;
        layer.press(true);
        engine.Tick(1.0 / 60);
        seen.push_back(layer.read());
        engine.Tick(1.0 / 60);
        seen.push_back(layer.read());
        layer.press(false);
        engine.Tick(1.0 / 60);
        seen.push_back(layer.read());
        engine.Tick(1.0 / 60);
        seen.push_back(layer.read());
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(seen[i].down, expected[i].down) << layer.name << " frame " << i;
            EXPECT_EQ(seen[i].held, expected[i].held) << layer.name << " frame " << i;
            EXPECT_EQ(seen[i].up, expected[i].up) << layer.name << " frame " << i;
        }
    }
}

TEST_F(Inputs, TouchAxesKeepTheirValueUntilChanged) {
    engine.feed.TouchAxis("Horizontal", 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.5f);
    // An axis that was never fed reads as zero.
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
}

TEST_F(Inputs, VirtualAxesFallBackToTheEnginesAxes) {
    engine.feed.PointerMove(20, -10);
    Frame();
    // Pointer motion is scaled by 0.1 on its way to the axis: 20 gives 2, and -10 gives -1.
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Mouse Y"), -1.0f);
    Frame();  // pointer motion lasts one frame
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Mouse X"), 0.0f);
    engine.feed.VirtualAxis("Mouse X", 0.25f);
    engine.feed.PointerMove(50, 0);
    Frame();
    // Once a virtual value has been fed it wins over the pointer, while the engine's own axis
    // still reports the motion: 50 gives 5.
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Mouse X"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
}

TEST_F(Inputs, AnyKeyCoversKeysAndMouseButtons) {
    Frame();
    EXPECT_FALSE(Input::anyKey());
    engine.feed.Key(KeyCode::Return, true);
    Frame();
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    Frame();
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    engine.feed.Key(KeyCode::Return, false);
    // The key goes up and the mouse button down before the same tick, so something is held on both
    // sides of it. The new press must still count as a down.
    engine.feed.MouseButton(0, true);
    Frame();
    EXPECT_TRUE(Input::anyKeyDown());
    engine.feed.MouseButton(0, false);
    Frame();
    EXPECT_FALSE(Input::anyKey());
}

}  // namespace
