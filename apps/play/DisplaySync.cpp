/*
 * Keeps the window and the engine's display settings in step in both directions. Start reads the
 * display and fills the engine's state from it. From then on the applied fields remember what the
 * window last had, so Apply touches the window only where the game's wishes differ from them, and
 * Resized can tell a change of the window from a pending request.
 */
#include "apps/play/DisplaySync.h"

#include <algorithm>

#include "engine/present/QualitySettings.h"

namespace play {

using namespace engine;

void DisplaySync::Start() {
    // SDL gives a negative index on failure, which becomes display 0.
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_.handle()));
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) refreshRate_ = mode.refresh_rate;
    std::vector<Resolution> offered;
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i)
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            Resolution r{mode.w, mode.h, mode.refresh_rate};
            if (std::find(offered.begin(), offered.end(), r) == offered.end()) offered.push_back(r);
        }
    // Smallest first, as an options list shows them. A display that lists no real modes (the
    // offscreen driver) keeps the engine's common sizes.
    std::sort(offered.begin(), offered.end(), [](const Resolution& a, const Resolution& b) {
        return std::tie(a.width, a.height, a.refreshRate) < std::tie(b.width, b.height, b.refreshRate);
    });
    if (!offered.empty()) Screen::resolutions = offered;
    applied_ = Screen::currentResolution = {window_.width(), window_.height(), refreshRate_};
    appliedFullScreen_ = Screen::fullScreen = window_.fullScreen();
    // No count of zero or more equals -1, so the Apply that follows sets the swap interval.
    appliedVSync_ = -1;
    Apply();
}

void DisplaySync::Resized() {
    // A request of the game not yet applied (a click in this frame's events) outranks the news.
    const Resolution& r = Screen::currentResolution;
    // Must be worked out before the applied fields take the window's new state, since it compares
    // the request with the old one. With 1280x720 applied and 1920x1080 requested, a resize to
    // 1300x740 leaves the request standing for Apply.
    bool asked = r.width != applied_.width || r.height != applied_.height || Screen::fullScreen != appliedFullScreen_;
    applied_ = {window_.width(), window_.height(), refreshRate_};
    appliedFullScreen_ = window_.fullScreen();
    if (asked) return;
    Screen::currentResolution = applied_;
    Screen::fullScreen = appliedFullScreen_;
}

void DisplaySync::Apply() {
    const Resolution& wanted = Screen::currentResolution;
    bool sizeChanged = wanted.width != applied_.width || wanted.height != applied_.height;
    if (sizeChanged || Screen::fullScreen != appliedFullScreen_) {
        window_.Apply(wanted.width, wanted.height, Screen::fullScreen);
        applied_ = wanted;
        appliedFullScreen_ = Screen::fullScreen;
    }
    if (QualitySettings::vSyncCount != appliedVSync_) {
        appliedVSync_ = QualitySettings::vSyncCount;
        // A count of 2 also passes 1.
        window_.SetSwapInterval(appliedVSync_ > 0 ? 1 : 0);
    }
}

}  // namespace play
