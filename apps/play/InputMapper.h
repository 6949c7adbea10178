#pragma once
// Keyboard and mouse to the engine's input layers:
//   WASD and the arrows   touch axes "Horizontal"/"Vertical" (and the engine's own keys)
//   mouse motion          touch axes "Mouse X"/"Mouse Y" and the engine's pointer motion
//   E, Space, Left Shift  touch buttons "E", "Space", "Shift"
//   Escape, Return, Space, Left Control and every other key   the engine's keys (any key)
//   left and right mouse buttons   the engine's mouse buttons 0 and 1
#include <SDL2/SDL.h>

#include <set>

#include "apps/play/TouchButtons.h"
#include "engine/input/Input.h"

namespace play {

class InputMapper {
public:
    // The touch axes read this per pixel of motion, as the engine's own mouse axes do.
    static constexpr float kLookPerPixel = 0.1f;

    InputMapper(engine::InputFeed& feed, TouchButtons& touch) : feed_(feed), touch_(touch) {}

    static engine::KeyCode KeyFor(SDL_Scancode code);
    // Keys and mouse buttons; `toEngine` false keeps a mouse press that the front-end itself
    // used (a touch button) away from the game.
    void Handle(const SDL_Event& event, bool toEngine = true);
    // After the frame's events: the axes and the pointer position (pixels from the bottom left).
    void EndFrame(const engine::Vector2& pointer);
    // Lets go of everything held, as when the window loses focus.
    void ReleaseAll();

private:
    bool Held(engine::KeyCode key) const { return held_[static_cast<int>(key)]; }

    engine::InputFeed& feed_;
    TouchButtons& touch_;
    bool held_[static_cast<int>(engine::KeyCode::Other) + 1] = {};
    std::set<SDL_Scancode> otherHeld_;
    bool mouseHeld_[3] = {};
    float dx_ = 0, dy_ = 0;
    float horizontal_ = 0, vertical_ = 0;
    bool looked_ = false;  // the look axes were moved last frame and must come back to 0
};

}  // namespace play
