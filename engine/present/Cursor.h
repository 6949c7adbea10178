#pragma once
// The pointer's lock and visibility, which the front-end applies to its window.

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

struct Cursor {
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;
    // The game holds the mouse for looking: locked and hidden. A locked cursor that the game
    // shows again is free to point, since the game shows it where it wants a click (its panels
    // were made for touch, which a lock never stops).
    static bool HeldForLooking() { return lockState == CursorLockMode::Locked && !visible; }
    static void Reset() {
        lockState = CursorLockMode::None;
        visible = true;
    }
};

}  // namespace engine
