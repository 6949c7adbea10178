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
    if (repeat) return key != KeyCode::Other;
    if (key == KeyCode::Other) {
        // Every unnamed key shares one code: it is held while any of them is.
        bool before = !otherHeld_.empty();
        if (pressed) otherHeld_.insert(code);
        else otherHeld_.erase(code);
        if (before != !otherHeld_.empty()) feed_.Key(key, pressed);
        return false;
    }
    if (Held(key) == pressed) return true;
    held_[static_cast<int>(key)] = pressed;
    feed_.Key(key, pressed);
    if (key == KeyCode::E) touch_.Set("E", play::TouchButtons::Key, pressed);
    if (key == KeyCode::Space) touch_.Set("Space", play::TouchButtons::Key, pressed);
    if (key == KeyCode::LeftShift) touch_.Set("Shift", play::TouchButtons::Key, pressed);
    return true;
}

void WebInput::MouseMove(float x, float y, float dx, float dy) {
    pointerAt_ = Flip(x, y);
    dx_ += dx;
    dy_ -= dy;  // the page counts down, the game up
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
    if (mouseHeld_[button] == pressed || (pressed && !toGame)) return;
    mouseHeld_[button] = pressed;
    feed_.MouseButton(button, pressed);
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
            if (onButtons_.empty()) touch_.PointerUp();
        }
        return;
    } else if (id == lookFinger_) {
        auto last = fingers_.find(id);
        if (last != fingers_.end()) {
            dx_ += (at.x - last->second.x) * kTouchReferenceHeight / static_cast<float>(height_);
            dy_ += (at.y - last->second.y) * kTouchReferenceHeight / static_cast<float>(height_);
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
    auto axis = [&](KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
        return static_cast<float>((Held(plus) || Held(plusAlt)) - (Held(minus) || Held(minusAlt)));
    };
    float h = axis(KeyCode::D, KeyCode::Right, KeyCode::A, KeyCode::Left);
    float v = axis(KeyCode::W, KeyCode::Up, KeyCode::S, KeyCode::Down);
    if (h != horizontal_) feed_.TouchAxis("Horizontal", horizontal_ = h);
    if (v != vertical_) feed_.TouchAxis("Vertical", vertical_ = v);
    if (dx_ != 0 || dy_ != 0) feed_.PointerMove(dx_, dy_);
    dx_ = dy_ = 0;
    const Vector2 centre(static_cast<float>(width_) / 2, static_cast<float>(height_) / 2);
    const Vector2 at = locked ? centre : pointerAt_;
    feed_.PointerPosition(at.x, at.y);
}

void WebInput::ReleaseAll() {
    if (!otherHeld_.empty()) feed_.Key(KeyCode::Other, false);
    otherHeld_.clear();
    for (int k = 0; k <= static_cast<int>(KeyCode::Other); ++k)
        if (held_[k]) {
            held_[k] = false;
            feed_.Key(static_cast<KeyCode>(k), false);
        }
    for (const char* name : {"E", "Space", "Shift"}) touch_.Set(name, play::TouchButtons::Key, false);
    touch_.PointerUp();
    onButtons_.clear();
    for (auto& [id, at] : fingers_) feed_.Finger(id, at.x, at.y, false);
    fingers_.clear();
    lookFinger_ = -1;
    for (int b = 0; b < 3; ++b)
        if (mouseHeld_[b]) {
            mouseHeld_[b] = false;
            feed_.MouseButton(b, false);
        }
}

}  // namespace web
