#pragma once
// Applies the engine's cursor state to the window: a cursor held for looking is hidden and the
// mouse reports motion only (relative mode), a confined one stays inside the window.
#include <SDL2/SDL.h>

#include "engine/present/Cursor.h"

namespace play {

class CursorSync {
public:
    explicit CursorSync(SDL_Window* window) : window_(window) {}
    void Apply();
    bool locked() const { return lock_ == engine::CursorLockMode::Locked && !visible_; }

private:
    SDL_Window* window_;
    engine::CursorLockMode lock_ = engine::CursorLockMode::None;
    bool visible_ = true;
    bool first_ = true;
};

}  // namespace play
