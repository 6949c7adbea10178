// The page's events, heard through emscripten's HTML5 interface and handed to WebInput in
// canvas pixels. Touches are kept from the browser's own gestures (scrolling, zooming) and
// from the mouse events it would make up for them.
#include <emscripten/html5.h>

#include "apps/web/WebApp.h"
#include "engine/present/Cursor.h"

namespace web {

namespace {
const char* const kCanvas = "#canvas";

WebApp& App(void* data) { return *static_cast<WebApp*>(data); }
}  // namespace

// Emscripten takes plain function pointers, so the lambdas capture nothing and get the app back
// from the data pointer; the WebApp must stay at this address while they are registered. Returning
// true keeps the event's default action from the browser, false leaves it.
void WebApp::ListenToEvents() {
    auto key = [](int type, const EmscriptenKeyboardEvent* e, void* data) -> EM_BOOL {
        // The code names the key's place on the keyboard, not its letter, so the WASD block keeps
        // its shape on other layouts.
        return App(data).input().Key(e->code, type == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat);
    };
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, key);

    auto mouse = [](int type, const EmscriptenMouseEvent* e, void* data) -> EM_BOOL {
        WebApp& app = App(data);
        // Canvas pixels per CSS pixel: with 1280 over 640, a click at 100 lands at 200.
        const float sx = static_cast<float>(app.width_ / app.cssWidth_), sy = static_cast<float>(app.height_ / app.cssHeight_);
        const float x = static_cast<float>(e->targetX) * sx, y = static_cast<float>(e->targetY) * sy;
        EmscriptenPointerlockChangeEvent lock;
        const bool locked = emscripten_get_pointerlock_status(&lock) == EMSCRIPTEN_RESULT_SUCCESS && lock.isActive;
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            // Under pointer lock the position stands still and only the movement goes on, so both
            // are passed.
            app.input().MouseMove(x, y, static_cast<float>(e->movementX) * sx, static_cast<float>(e->movementY) * sy);
            return false;
        }
        const bool pressed = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
        // The game holds the mouse for looking: the page asks the browser for it on a click.
        if (pressed && engine::Cursor::HeldForLooking() && !locked) emscripten_request_pointerlock(kCanvas, true);
        // The browser counts left 0, middle 1, right 2, while the game has right as 1 and middle
        // as 2; other buttons become -1, which WebInput drops.
        app.input().MouseButton(e->button == 0 ? 0 : e->button == 2 ? 1 : e->button == 1 ? 2 : -1, pressed, x, y, locked);
        return true;
    };
    emscripten_set_mousedown_callback(kCanvas, this, true, mouse);
    // On the window, so that a button let go outside the canvas is still released.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, mouse);
    emscripten_set_mousemove_callback(kCanvas, this, true, mouse);
    emscripten_set_wheel_callback(kCanvas, this, true, [](int, const EmscriptenWheelEvent* e, void* data) -> EM_BOOL {
        if (e->deltaY != 0) App(data).input().Wheel(e->deltaY < 0 ? 1.0f : -1.0f);
        return true;
    });

    auto touch = [](int type, const EmscriptenTouchEvent* e, void* data) -> EM_BOOL {
        WebApp& app = App(data);
        const float sx = static_cast<float>(app.width_ / app.cssWidth_), sy = static_cast<float>(app.height_ / app.cssHeight_);
        const bool down = type == EMSCRIPTEN_EVENT_TOUCHSTART;
        // A cancelled touch gets no end event, so it must count as lifted or the finger would stay
        // down.
        const bool up = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // The list also holds touches that did not change; passing them on would press a
            // resting finger again when a second one lands.
            if (!t.isChanged) continue;
            // The mask keeps the id from going negative, as -1 means no look finger in WebInput.
            app.input().Finger(static_cast<int>(t.identifier & 0x7fffffff), static_cast<float>(t.targetX) * sx,
                               static_cast<float>(t.targetY) * sy, down, up, app.touchButtonsShown());
        }
        return true;
    };
    emscripten_set_touchstart_callback(kCanvas, this, true, touch);
    emscripten_set_touchmove_callback(kCanvas, this, true, touch);
    emscripten_set_touchend_callback(kCanvas, this, true, touch);
    emscripten_set_touchcancel_callback(kCanvas, this, true, touch);

    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, [](int, const EmscriptenFocusEvent*, void* data) -> EM_BOOL {
        // Once the focus is gone, key releases go elsewhere and held keys would stick.
        App(data).input().ReleaseAll();
        return false;
    });
    emscripten_set_visibilitychange_callback(this, true, [](int, const EmscriptenVisibilityChangeEvent* e, void* data) -> EM_BOOL {
        App(data).SetHidden(e->hidden);
        return false;
    });
}

}  // namespace web
