#include "apps/play/InputMapper.h"

namespace play {

using engine::KeyCode;

KeyCode InputMapper::KeyFor(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_E: return KeyCode::E;
        case SDL_SCANCODE_W: return KeyCode::W;
        case SDL_SCANCODE_A: return KeyCode::A;
        case SDL_SCANCODE_S: return KeyCode::S;
        case SDL_SCANCODE_D: return KeyCode::D;
        case SDL_SCANCODE_UP: return KeyCode::Up;
        case SDL_SCANCODE_DOWN: return KeyCode::Down;
        case SDL_SCANCODE_LEFT: return KeyCode::Left;
        case SDL_SCANCODE_RIGHT: return KeyCode::Right;
        default: return KeyCode::Other;
    }
}

void InputMapper::Handle(const SDL_Event& event, bool toEngine) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return;
            bool pressed = event.type == SDL_KEYDOWN;
            KeyCode key = KeyFor(event.key.keysym.scancode);
            if (key == KeyCode::Other) {
                // Every unnamed key shares one code: it is held while any of them is.
                bool before = !otherHeld_.empty();
                if (pressed) otherHeld_.insert(event.key.keysym.scancode);
                else otherHeld_.erase(event.key.keysym.scancode);
                if (before != !otherHeld_.empty()) feed_.Key(key, pressed);
                return;
            }
            if (Held(key) == pressed) return;
            held_[static_cast<int>(key)] = pressed;
            feed_.Key(key, pressed);
            if (key == KeyCode::E) touch_.Set("E", TouchButtons::Key, pressed);
            if (key == KeyCode::Space) touch_.Set("Space", TouchButtons::Key, pressed);
            if (key == KeyCode::LeftShift) touch_.Set("Shift", TouchButtons::Key, pressed);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
            bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
            if (button < 0 || (pressed && !toEngine) || mouseHeld_[button] == pressed) return;
            mouseHeld_[button] = pressed;
            feed_.MouseButton(button, pressed);
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // a finger's: it looks by the rule below
            dx_ += static_cast<float>(event.motion.xrel);
            dy_ -= static_cast<float>(event.motion.yrel);  // the window counts down, the game up
            return;
        case SDL_FINGERDOWN: {
            // The right half looks, as the phone's touch pad does; the buttons there stay buttons.
            const engine::Vector2 at(event.tfinger.x * static_cast<float>(width_), (1 - event.tfinger.y) * static_cast<float>(height_));
            if (!looking_ && event.tfinger.x >= 0.5f && !touch_.Covers(at)) {
                looking_ = true;
                lookFinger_ = event.tfinger.fingerId;
            }
            return;
        }
        case SDL_FINGERMOTION:
            if (looking_ && event.tfinger.fingerId == lookFinger_) {
                // dx and dy are fractions of the screen's width and height.
                dx_ += event.tfinger.dx * kTouchReferenceHeight * static_cast<float>(width_) / static_cast<float>(height_);
                dy_ -= event.tfinger.dy * kTouchReferenceHeight;
            }
            return;
        case SDL_FINGERUP:
            if (looking_ && event.tfinger.fingerId == lookFinger_) looking_ = false;
            return;
        default: return;
    }
}

void InputMapper::EndFrame(const engine::Vector2& pointer) {
    auto axis = [&](KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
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

void InputMapper::ReleaseAll() {
    looking_ = false;
    if (!otherHeld_.empty()) feed_.Key(KeyCode::Other, false);
    otherHeld_.clear();
    for (int k = 0; k <= static_cast<int>(KeyCode::Other); ++k)
        if (held_[k]) {
            held_[k] = false;
            auto key = static_cast<KeyCode>(k);
            feed_.Key(key, false);
        }
    for (const char* name : {"E", "Space", "Shift"}) touch_.Set(name, TouchButtons::Key, false);
    for (int b = 0; b < 3; ++b)
        if (mouseHeld_[b]) {
            mouseHeld_[b] = false;
            feed_.MouseButton(b, false);
        }
}

}  // namespace play
