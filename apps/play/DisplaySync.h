#pragma once
// The display as the engine's Screen, QualitySettings and Application see it, kept in step with
// the window: the offered resolutions come from the display's modes, and the game's requests
// for a resolution, full screen and vertical sync are applied when they change.
#include "apps/play/Window.h"
#include "engine/present/Screen.h"

namespace play {

class DisplaySync {
public:
    explicit DisplaySync(Window& window) : window_(window) {}

    // Fills the engine's display state from the window; call once the engine exists.
    void Start();
    // After each frame: applies what the game asked for since the last one.
    void Apply();
    // The window changed size by itself (the player, the window manager, a full-screen switch).
    void Resized();
    int refreshRate() const { return refreshRate_; }

private:
    Window& window_;
    engine::Resolution applied_;
    bool appliedFullScreen_ = false;
    int appliedVSync_ = -1;
    int refreshRate_ = 60;
};

}  // namespace play
