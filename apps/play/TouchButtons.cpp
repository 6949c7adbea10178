/*
 * Tracks which on-screen buttons are held and tells the input feed when that changes. Layout
 * places them, PointerDown and PointerUp handle the pointer, and Set lets another source such as a
 * key hold one by name. These paths meet in Change, which merges the sources into a single press
 * and release.
 */
#include "apps/play/TouchButtons.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "game/fishing/GoneFishing.h"
#include "game/player/FirstPersonController.h"

namespace play {

void TouchButtons::Layout(int width, int height) {
    // Sized to the screen like a thumb's reach, stacked up from the lower right corner.
    float side = std::clamp(static_cast<float>(std::min(width, height)) * 0.09f, 40.0f, 96.0f);
    float margin = side * 0.35f;
    float y = margin;
    for (Button& b : buttons_) {
        b.rect = {static_cast<float>(width) - margin - side, y, side, side};
        // On a 1280 by 720 screen the side is 64.8 and the margin 22.7, so the bottoms lie at
        // about 22.7, 101.1 and 179.5.
        y += side + margin * 0.6f;
    }
}

bool TouchButtons::Wanted(engine::Engine& engine) {
    if (engine.loadPending() || engine::Time::timeScale == 0) return false;
    for (auto* fpc : engine::FindObjectsOfType<game::FirstPersonController>())
        if (fpc->isActiveAndEnabled()) return true;
    // The fishing game is played with "Space": a phone has no other way to cast and reel.
    for (auto* fishing : engine::FindObjectsOfType<game::GoneFishing>())
        if (fishing->isActiveAndEnabled()) return true;
    return false;
}

void TouchButtons::SetShown(bool shown) {
    if (shown_ && !shown) PointerUp();
    shown_ = shown;
}

bool TouchButtons::PointerDown(const engine::Vector2& at) {
    if (!shown_) return false;
    for (Button& b : buttons_)
        if (b.rect.Contains(at)) {
            Change(b, Pointer, true);
            return true;
        }
    return false;
}

bool TouchButtons::Covers(const engine::Vector2& at) const {
    return shown_ && std::any_of(buttons_.begin(), buttons_.end(), [&](const Button& b) { return b.rect.Contains(at); });
}

void TouchButtons::PointerUp() {
    // Releases the pointer's hold wherever it now is, so sliding off a button cannot leave it
    // stuck.
    for (Button& b : buttons_) Change(b, Pointer, false);
}

void TouchButtons::Set(const std::string& name, Source source, bool held) {
    for (Button& b : buttons_)
        if (name == b.name) Change(b, source, held);
}

void TouchButtons::Change(Button& b, Source source, bool held) {
    int before = b.heldBy;
    b.heldBy = held ? before | source : before & ~source;
    // Reports only changes between held and free: Key then Pointer gives heldBy 1, then 3, with
    // one press; releasing Key leaves 2 and sends nothing until Pointer lets go.
    if ((before == 0) != (b.heldBy == 0)) feed_.TouchButton(b.name, b.heldBy != 0);
}

}  // namespace play
