#pragma once
// Keyboard and mouse to the engine's input layers:
//   WASD and the arrows   touch axes "Horizontal"/"Vertical" (and the engine's own keys)
//   mouse motion          the engine's pointer motion, which drives the look axes of every layer
//   a finger dragged from the right half of the screen   the same, scaled to the screen's height
//                         so a swipe turns as far on a phone-sized window as on a large one
//   E, Space, Left Shift  touch buttons "E", "Space", "Shift"
//   Escape, Return, Space, Left Control and every other key   the engine's keys (any key)
//   left and right mouse buttons   the engine's mouse buttons 0 and 1
#include <SDL2/SDL.h>

#include "apps/play/HeldInput.h"
#include "apps/play/TouchButtons.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace play {

class InputMapper {
public:
    // A touch drag counts as mouse motion on a screen this many pixels high.
    static constexpr float kTouchReferenceHeight = 720;

    InputMapper(engine::InputFeed& feed, TouchButtons& touch) : touch_(touch), held_(feed, touch) {}

    static engine::KeyCode KeyFor(SDL_Scancode code);
    // Keys and mouse buttons; `toEngine` false keeps a mouse press that the front-end itself
    // used (a touch button) away from the game.
    void Handle(const SDL_Event& event, bool toEngine = true);
    // After the frame's events: the axes and the pointer position (pixels from the bottom left).
    void EndFrame(const engine::Vector2& pointer);
    // Lets go of everything held, as when the window loses focus.
    void ReleaseAll();
    // The screen's size in pixels, for touch drags.
    void SetScreen(int width, int height) { width_ = width, height_ = height; }

private:
    TouchButtons& touch_;
    HeldInput held_;
    int width_ = 1280, height_ = 720;
    bool looking_ = false;        // a finger drags the look
    SDL_FingerID lookFinger_ = 0;  // which one, while looking_
};

}  // namespace play
