/*
 * Sorts the page's events between the engine's feed, the touch buttons and the held keys and
 * motion. Events are handled as they arrive, and EndFrame closes each frame before the engine
 * ticks. A finger that lands on a touch button stays with it until it lifts and never reaches the
 * feed; the others do, and one of them may also steer the look.
 */
#include "apps/web/WebInput.h"

namespace web {

using engine::KeyCode;
using engine::Vector2;

KeyCode WebInput::KeyFor(const std::string& code) {
    static const std::map<std::string, KeyCode> keys = {
        {"Escape", KeyCode::Escape}, {"Enter", KeyCode::Return}, {"NumpadEnter", KeyCode::Return},
        {"Space", KeyCode::Space},   {"ControlLeft", KeyCode::LeftControl}, {"ShiftLeft", KeyCode::LeftShift},
        {"KeyE", KeyCode::E},        {"KeyW", KeyCode::W}, {"KeyA", KeyCode::A}, {"KeyS", KeyCode::S},
        {"KeyD", KeyCode::D},        {"ArrowUp", KeyCode::Up}, {"ArrowDown", KeyCode::Down},
        {"ArrowLeft", KeyCode::Left}, {"ArrowRight", KeyCode::Right}};
    auto it = keys.find(code);
    return it == keys.end() ? KeyCode::Other : it->second;
}

bool WebInput::Key(const std::string& code, bool pressed, bool repeat) {
    const KeyCode key = KeyFor(code);
    // Auto-repeat is no new press, but a known key still returns true, or a held arrow would
    // scroll the page.
    if (!repeat) held_.Key(key, code, pressed);
    return key != KeyCode::Other;
}

void WebInput::MouseMove(float x, float y, float dx, float dy) {
    pointerAt_ = Flip(x, y);
    held_.Move(dx, -dy);  // the page counts down, the game up
}

void WebInput::MouseButton(int button, bool pressed, float x, float y, bool locked) {
    if (button < 0 || button > 2) return;
    bool toGame = true;
    if (!locked && button == 0) {
        pointerAt_ = Flip(x, y);
        feed_.PointerPosition(pointerAt_.x, pointerAt_.y);  // the press lands where the pointer is
        // The touch buttons lie over everything, and a press on them is a touch, not a click.
        if (pressed) toGame = !touch_.PointerDown(pointerAt_);
        else touch_.PointerUp();
    }
    // Releases go on regardless: the game may have had the press, and would otherwise keep the
    // button down.
    if (pressed && !toGame) return;
    held_.MouseButton(button, pressed);
}

void WebInput::Wheel(float amount) { feed_.Scroll(amount); }

void WebInput::Finger(int id, float x, float y, bool down, bool up, bool touchButtonsShown) {
    const Vector2 at = Flip(x, y);
    if (down) {
        if (touchButtonsShown && touch_.PointerDown(at)) {
            onButtons_.insert(id);
            return;
        }
        // The right half looks, as the phone's touch pad does; the buttons there stay buttons.
        if (lookFinger_ < 0 && at.x >= static_cast<float>(width_) / 2) lookFinger_ = id;
    } else if (onButtons_.count(id)) {
        if (up) {
            onButtons_.erase(id);
            // PointerUp names no finger, so it waits until the last one on a button has lifted.
            if (onButtons_.empty()) touch_.PointerUp();
        }
        return;
    } else if (id == lookFinger_) {
        auto last = fingers_.find(id);
        if (last != fingers_.end()) {
            // Drags are scaled to a screen 720 high: 30 pixels on a canvas 1440 high count as 15.
            held_.Move((at.x - last->second.x) * kTouchReferenceHeight / static_cast<float>(height_),
                       (at.y - last->second.y) * kTouchReferenceHeight / static_cast<float>(height_));
        }
    }
    if (up) {
        fingers_.erase(id);
        if (id == lookFinger_) lookFinger_ = -1;
    } else {
        fingers_[id] = at;
    }
    feed_.Finger(id, at.x, at.y, !up);
}

void WebInput::EndFrame(bool locked) {
    const Vector2 centre(static_cast<float>(width_) / 2, static_cast<float>(height_) / 2);
    held_.EndFrame(locked ? centre : pointerAt_);
}

void WebInput::ReleaseAll() {
    held_.ReleaseAll();
    touch_.PointerUp();
    onButtons_.clear();
    // Lifts each finger at its last known place, so this must come before the map is cleared.
    for (auto& [id, at] : fingers_) feed_.Finger(id, at.x, at.y, false);
    fingers_.clear();
    lookFinger_ = -1;
}

}  // namespace web
