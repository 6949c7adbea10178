#pragma once
// Input as the game reads it, in three layers:
//   Input        the engine's own keyboard and pointer (keys, mouse buttons, "Mouse X"/"Mouse Y")
//   TouchInput   the on-screen touch layer: buttons "E", "Space", "Shift"; axes "Horizontal",
//                "Vertical", "Mouse X", "Mouse Y"
//   VirtualInput named virtual axes that fall back to the engine's own axes
// Front-ends and the runner feed events into an InputFeed; the engine turns them into this
// frame's state at the start of the frame, so "went down" and "went up" hold for one frame.
// Pointer motion (a mouse, or a look drag on a touch screen) drives the look axes of every layer:
// the engine's axes count 0.1 a pixel, the touch layer's 2 a pixel (a touch pad reports its drag
// twenty times finer), so a look that turns 0.05 degrees a touch unit and one that turns a degree
// an engine unit turn a pixel alike. The player's look speed scales the motion before either
// layer reads it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode { None, Escape, Return, Space, LeftControl, LeftShift, E, W, A, S, D, Up, Down, Left, Right, Other };

const char* KeyName(KeyCode key);
KeyCode KeyFromName(const std::string& name);

// One button's state for the current frame.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
};

class InputFeed {
public:
    void Key(KeyCode key, bool pressed) { events_.push_back({Kind::Key, static_cast<int>(key), {}, pressed, 0, 0}); }
    // `reachesUi` false: the UI has already had this press (the runner points through the event
    // system itself), so only the game's mouse buttons take it.
    void MouseButton(int button, bool pressed, bool reachesUi = true) {
        events_.push_back({Kind::Mouse, button, {}, pressed, 0, 0, reachesUi});
    }
    void PointerMove(float dx, float dy) { events_.push_back({Kind::Pointer, 0, {}, false, dx, dy}); }
    void PointerPosition(float x, float y) { events_.push_back({Kind::PointerAt, 0, {}, false, x, y}); }
    // A finger on the screen (pixels, y up): down or moving while `held`, lifted when not.
    void Finger(int id, float x, float y, bool held) { events_.push_back({Kind::Finger, id, {}, held, x, y}); }
    // The mouse wheel: positive rolls away from the player.
    void Scroll(float amount) { events_.push_back({Kind::Scroll, 0, {}, false, amount, 0}); }
    void TouchButton(const std::string& name, bool pressed) { events_.push_back({Kind::Touch, 0, name, pressed, 0, 0}); }
    void TouchAxis(const std::string& name, float value) { events_.push_back({Kind::TouchAxis, 0, name, false, value, 0}); }
    void VirtualAxis(const std::string& name, float value) { events_.push_back({Kind::VirtualAxis, 0, name, false, value, 0}); }

private:
    friend class InputState;
    enum class Kind { Key, Mouse, Pointer, PointerAt, Finger, Scroll, Touch, TouchAxis, VirtualAxis };
    struct Entry {
        Kind kind;
        int code;
        std::string name;
        bool pressed;
        float x, y;
        bool reachesUi = true;
    };
    std::vector<Entry> events_;
};

// What a pointer did this frame, in order: the mouse (pointer kMouse) or a finger (its id).
struct PointerEvent {
    static constexpr int kMouse = -1;
    enum class Kind { Move, Down, Up, Scroll };
    Kind kind;
    int pointer;
    Vector2 at;
    float scroll = 0;
};

// The engine's per-frame input state.
class InputState {
public:
    // Applies the feed's events as this frame's input.
    void BeginFrame(InputFeed& feed);
    void Reset() { *this = InputState(); }

    std::map<KeyCode, ButtonState> keys;
    ButtonState mouse[3];
    Vector2 pointerDelta{0};
    Vector2 mousePosition{0};
    bool mousePositionKnown = false;  // a front-end has placed the mouse at least once
    std::map<int, Vector2> fingers;   // the fingers on the screen now
    std::vector<PointerEvent> pointerEvents;
    bool anyKeyHeld = false;
    bool anyKeyDown = false;
    std::map<std::string, ButtonState> touchButtons;
    std::map<std::string, float> touchAxes;
    std::map<std::string, float> virtualAxes;
    float lookSpeed = 1;  // the player's setting; 1 is the default feel

    // This frame's pointer motion in pixels, scaled by the look speed.
    Vector2 Look() const { return pointerDelta * lookSpeed; }

private:
    static void Advance(ButtonState& b);
    std::set<KeyCode> heldKeys_;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool anyKey();
    static bool anyKeyDown();
    static Vector2 mousePosition();
    // The engine's axes: "Mouse X"/"Mouse Y" from pointer motion (0.1 per pixel), "Horizontal"
    // and "Vertical" from WASD and the arrow keys.
    static float GetAxis(const std::string& axis);
    static constexpr float kAxisPerPixel = 0.1f;
    // The player's look speed: how much a pixel of pointer motion counts, 1 by default.
    static float lookSpeed();
    static void SetLookSpeed(float speed);
};

class TouchInput {
public:
    // "Mouse X"/"Mouse Y" are a touch pad's drag: 2 a pixel of pointer motion, added to a value
    // that a touch control set.
    static constexpr float kLookPerPixel = 2.0f;
    static bool GetButton(const std::string& button);
    static bool GetButtonDown(const std::string& button);
    static bool GetButtonUp(const std::string& button);
    static float GetAxis(const std::string& axis);
};

class VirtualInput {
public:
    // A virtual axis set by a front-end control, else the engine's axis of the same name.
    static float GetAxis(const std::string& axis);
};

}  // namespace engine
