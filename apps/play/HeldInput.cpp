/*
 * Remembers which keys and buttons are down and tells the engine only about changes. Key,
 * MouseButton and Move take events as they come, and EndFrame then derives the axes from the held
 * keys and sends the summed motion.
 */
#include "apps/play/HeldInput.h"

namespace play {

using engine::KeyCode;

void HeldInput::Key(KeyCode key, const std::string& which, bool pressed) {
    if (key == KeyCode::Other) {
        bool before = !otherHeld_.empty();
        if (pressed) otherHeld_.insert(which);
        else otherHeld_.erase(which);
        // With two unnamed keys down, only the first press and the last release are passed on.
        if (before != !otherHeld_.empty()) feed_.Key(key, pressed);
        return;
    }
    // Drops keyboard repeats and releases of keys not held.
    if (Held(key) == pressed) return;
    held_[static_cast<int>(key)] = pressed;
    feed_.Key(key, pressed);
    if (key == KeyCode::E) touch_.Set("E", TouchButtons::Key, pressed);
    if (key == KeyCode::Space) touch_.Set("Space", TouchButtons::Key, pressed);
    if (key == KeyCode::LeftShift) touch_.Set("Shift", TouchButtons::Key, pressed);
}

void HeldInput::MouseButton(int button, bool pressed) {
    if (button < 0 || button > 2 || mouseHeld_[button] == pressed) return;
    mouseHeld_[button] = pressed;
    feed_.MouseButton(button, pressed);
}

void HeldInput::EndFrame(const engine::Vector2& pointer) {
    auto axis = [&](KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
        // Opposite keys cancel to 0, while W and Up together still give 1.
        return static_cast<float>((Held(plus) || Held(plusAlt)) - (Held(minus) || Held(minusAlt)));
    };
    float h = axis(KeyCode::D, KeyCode::Right, KeyCode::A, KeyCode::Left);
    float v = axis(KeyCode::W, KeyCode::Up, KeyCode::S, KeyCode::Down);
    if (h != horizontal_) feed_.TouchAxis("Horizontal", horizontal_ = h);
    if (v != vertical_) feed_.TouchAxis("Vertical", vertical_ = v);
    if (dx_ != 0 || dy_ != 0) feed_.PointerMove(dx_, dy_);
    dx_ = dy_ = 0;
    feed_.PointerPosition(pointer.x, pointer.y);
}

// The axes are not reset here; the next EndFrame finds no key held and sends 0.
void HeldInput::ReleaseAll() {
    if (!otherHeld_.empty()) feed_.Key(KeyCode::Other, false);
    otherHeld_.clear();
    for (int k = 0; k <= static_cast<int>(KeyCode::Other); ++k)
        if (held_[k]) {
            held_[k] = false;
            feed_.Key(static_cast<KeyCode>(k), false);
        }
    for (const char* name : {"E", "Space", "Shift"}) touch_.Set(name, TouchButtons::Key, false);
    for (int b = 0; b < 3; ++b) MouseButton(b, false);
}

}  // namespace play
