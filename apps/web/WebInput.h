#pragma once
// The page's events to the engine's input layers, by the same rules as play's InputMapper (the
// keys, buttons and motion through the same HeldInput):
//   WASD and the arrows   touch axes "Horizontal"/"Vertical"      E, Space, Left Shift   the touch buttons
//   other keys            the engine's keys                      mouse motion           the look (pointer motion)
//   the mouse's buttons   the engine's mouse buttons and the UI's pointer (through the event system)
//   a finger              the UI's pointer; on a touch button it holds it; from the right half it looks,
//                         scaled to the screen's height as on a phone
// Positions arrive in canvas pixels from the top left and go to the engine from the lower left.
#include <map>
#include <set>
#include <string>

#include "apps/play/HeldInput.h"
#include "apps/play/TouchButtons.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace web {

class WebInput {
public:
    static constexpr float kTouchReferenceHeight = 720;

    WebInput(engine::InputFeed& feed, play::TouchButtons& touch) : feed_(feed), touch_(touch), held_(feed, touch) {}

    static engine::KeyCode KeyFor(const std::string& code);
    // Whether the key's default action (scrolling the page) should be kept from the browser.
    bool Key(const std::string& code, bool pressed, bool repeat);
    void MouseMove(float x, float y, float dx, float dy);
    void MouseButton(int button, bool pressed, float x, float y, bool locked);
    void Wheel(float amount);
    void Finger(int id, float x, float y, bool down, bool up, bool touchButtonsShown);
    // After the frame's events: the axes, the look and where the pointer is.
    void EndFrame(bool locked);
    void ReleaseAll();
    void SetScreen(int width, int height) { width_ = width, height_ = height; }

private:
    engine::Vector2 Flip(float x, float y) const { return {x + 0.5f, static_cast<float>(height_) - (y + 0.5f)}; }
    engine::InputFeed& feed_;
    play::TouchButtons& touch_;
    play::HeldInput held_;
    int width_ = 1280, height_ = 720;
    engine::Vector2 pointerAt_{0};
    int lookFinger_ = -1;
    std::map<int, engine::Vector2> fingers_;  // where each finger was, for its drag
    std::set<int> onButtons_;                 // fingers holding a touch button
};

}  // namespace web
