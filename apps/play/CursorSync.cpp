#include "apps/play/CursorSync.h"

namespace play {

using engine::Cursor;
using engine::CursorLockMode;

void CursorSync::Apply() {
    if (!first_ && Cursor::lockState == lock_ && Cursor::visible == visible_) return;
    first_ = false;
    lock_ = Cursor::lockState;
    visible_ = Cursor::visible;
    // Without a mouse (the offscreen driver) relative mode is refused; motion events still count.
    SDL_SetRelativeMouseMode(locked() ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window_, lock_ == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(visible_ && !locked() ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace play
