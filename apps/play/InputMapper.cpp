/*
 * Turns SDL events into calls on held_, so keys, mouse and finger drags share one route to the
 * game. Handle takes the events one at a time, and EndFrame then closes the frame with the
 * pointer's position. looking_ and lookFinger_ tie the look to a single finger from its touch to
 * its lift.
 */
#include "apps/play/InputMapper.h"

#include <string>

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
            // The system repeats a held key's down event; dropping the repeats leaves one press
            // and one release.
            if (event.key.repeat) return;
            const SDL_Scancode code = event.key.keysym.scancode;
            // KeyFor gives several keys the same code (Return and keypad Enter, or all that end up
            // as Other), so the scancode goes along as text to tell them apart.
            held_.Key(KeyFor(code), std::to_string(code), event.type == SDL_KEYDOWN);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
            bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
            // A release passes even when toEngine is false, or a button pressed in the game and
            // let go over a touch button would stay held.
            if (button < 0 || (pressed && !toEngine)) return;
            held_.MouseButton(button, pressed);
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // a finger's: it looks by the rule below
            // The window counts down, the game up.
            held_.Move(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel));
            return;
        case SDL_FINGERDOWN: {
            // The right half looks, as the phone's touch pad does; the buttons there stay buttons.
            const engine::Vector2 at(event.tfinger.x * static_cast<float>(width_), (1 - event.tfinger.y) * static_cast<float>(height_));
            // `at` is in pixels from the bottom left: on 1280x720 a finger at (0.75, 0.25) lands
            // on (960, 540). Further fingers are ignored while one looks.
            if (!looking_ && event.tfinger.x >= 0.5f && !touch_.Covers(at)) {
                looking_ = true;
                lookFinger_ = event.tfinger.fingerId;
            }
            return;
        }
        case SDL_FINGERMOTION:
            // At 1280x720 a dx of 0.1 moves by 0.1 * 720 * 1280 / 720 = 128, and at 2560x1440 by
            // the same 128.
            if (looking_ && event.tfinger.fingerId == lookFinger_) {
                // dx and dy are fractions of the screen's width and height.
                held_.Move(event.tfinger.dx * kTouchReferenceHeight * static_cast<float>(width_) / static_cast<float>(height_),
                           -event.tfinger.dy * kTouchReferenceHeight);
            }
            return;
        case SDL_FINGERUP:
            if (looking_ && event.tfinger.fingerId == lookFinger_) looking_ = false;
            return;
        default: return;
    }
}

void InputMapper::EndFrame(const engine::Vector2& pointer) { held_.EndFrame(pointer); }

void InputMapper::ReleaseAll() {
    // The finger's lift may not arrive after this, and a looking_ left true would keep any new
    // finger from starting a look.
    looking_ = false;
    held_.ReleaseAll();
}

}  // namespace play
