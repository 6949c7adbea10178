#pragma once
// The pointer's lock and visibility, which the front-end applies to its window.

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

struct Cursor {
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;
    static void Reset() {
        lockState = CursorLockMode::None;
        visible = true;
    }
};

}  // namespace engine
