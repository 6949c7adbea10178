#pragma once
// The runner's pointer on its screen (the engine's current screen size, pixels, y up): where a
// named UI object lies and whether a pointer at its centre reaches it, through the same event
// system the window uses. `click`, `pointer-at` and `tap` act only through it, so a script
// fails exactly where a player's pointer would.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace runner {

class PointerAim {
public:
    // The centre of `object` on the screen when a pointer there reaches it (the object itself, a
    // part of it, or the control it belongs to); otherwise throws std::runtime_error saying
    // what covers it and where, or why it is not on the screen.
    static engine::Vector2 Centre(const engine::GameObject& object);
    // The mouse moves to `at` (the game's pointer position follows next frame); throws while
    // the game holds the cursor locked, as the mouse then points at nothing.
    static void MoveMouse(engine::Engine& engine, const engine::Vector2& at);
    // Moves the mouse to `at`, presses and releases there.
    static void Click(engine::Engine& engine, const engine::Vector2& at);
    // A finger comes down at `at` and lifts there; throws when no control lies there on top,
    // saying what does.
    static void Tap(const engine::Vector2& at);
};

}  // namespace runner
