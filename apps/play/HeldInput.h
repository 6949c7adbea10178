#pragma once
// What the keyboard and the mouse hold between frames, told to the engine by the rules the window
// and the page share: the movement keys make the touch axes "Horizontal" and "Vertical", E, Space
// and Left Shift hold the touch buttons of those names, every unnamed key shares one code (held
// while any of them is), and the frame's mouse motion arrives as one move.
#include <set>
#include <string>

#include "apps/play/TouchButtons.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace play {

class HeldInput {
public:
    HeldInput(engine::InputFeed& feed, TouchButtons& touch) : feed_(feed), touch_(touch) {}

    // `which` tells unnamed keys apart (a scan code, the page's key name).
    void Key(engine::KeyCode key, const std::string& which, bool pressed);
    void MouseButton(int button, bool pressed);
    // Motion in the game's sense: up is positive.
    void Move(float dx, float dy) { dx_ += dx, dy_ += dy; }
    // After the frame's events: the axes, the move and where the pointer is (from the lower left).
    void EndFrame(const engine::Vector2& pointer);
    void ReleaseAll();

private:
    bool Held(engine::KeyCode key) const { return held_[static_cast<int>(key)]; }

    engine::InputFeed& feed_;
    TouchButtons& touch_;
    bool held_[static_cast<int>(engine::KeyCode::Other) + 1] = {};
    std::set<std::string> otherHeld_;
    bool mouseHeld_[3] = {};
    float dx_ = 0, dy_ = 0, horizontal_ = 0, vertical_ = 0;
};

}  // namespace play
