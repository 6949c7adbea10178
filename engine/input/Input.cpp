/*
 * Turns a queue of raw input events into one frame's state and answers the game's queries from it.
 * BeginFrame must run before the frame's reads: it drops the previous frame's edges, motion and
 * pointer events, replays the feed in arrival order, then empties it. The static query methods
 * hold no state of their own and read the current engine's InputState. Axis reads layer on top:
 * virtual axes fall back to the engine's axes, while touch axes add pointer motion to a set value.
 */
#include "engine/input/Input.h"

#include "engine/runtime/Engine.h"

namespace engine {

namespace {
// Serves both lookups below. KeyCode::None is left out because both fall back to it when nothing
// matches.
const std::pair<KeyCode, const char*> kKeyNames[] = {
    {KeyCode::Escape, "Escape"}, {KeyCode::Return, "Return"}, {KeyCode::Space, "Space"},
    {KeyCode::LeftControl, "LeftControl"}, {KeyCode::LeftShift, "LeftShift"}, {KeyCode::E, "E"},
    {KeyCode::W, "W"}, {KeyCode::A, "A"}, {KeyCode::S, "S"}, {KeyCode::D, "D"}, {KeyCode::Up, "Up"},
    {KeyCode::Down, "Down"}, {KeyCode::Left, "Left"}, {KeyCode::Right, "Right"}, {KeyCode::Other, "Other"},
};

InputState& State() { return Engine::Current().input; }

// Uses find rather than operator[], so asking about a name that was never fed reads as all false
// and adds no entry.
ButtonState Lookup(const std::map<std::string, ButtonState>& m, const std::string& name) {
    auto it = m.find(name);
    return it == m.end() ? ButtonState{} : it->second;
}

float Held(KeyCode k) { return Input::GetKey(k) ? 1.0f : 0.0f; }
}  // namespace

const char* KeyName(KeyCode key) {
    for (auto& [k, n] : kKeyNames)
        if (k == key) return n;
    return "None";
}

KeyCode KeyFromName(const std::string& name) {
    for (auto& [k, n] : kKeyNames)
        if (name == n) return k;
    return KeyCode::None;
}

void InputState::Advance(ButtonState& b) {
    b.down = false;
    b.up = false;
}

// Held flags, touch axes and virtual axes carry over from frame to frame; a control keeps its
// value until a new event changes it.
void InputState::BeginFrame(InputFeed& feed) {
    for (auto& [k, b] : keys) Advance(b);
    for (auto& b : mouse) Advance(b);
    for (auto& [n, b] : touchButtons) Advance(b);
    pointerDelta = Vector2(0);
    anyKeyDown = false;
    pointerEvents.clear();

    // Edges come from comparing with the held flag, so a repeated press raises no second down. A
    // press and release in one feed leave down and up both true with held false, so a quick tap is
    // still seen.
    auto press = [](ButtonState& b, bool pressed) {
        if (pressed && !b.held) b.down = true;
        if (!pressed && b.held) b.up = true;
        b.held = pressed;
    };
    for (auto& e : feed.events_) {
        switch (e.kind) {
            case InputFeed::Kind::Key: {
                auto key = static_cast<KeyCode>(e.code);
                // Must be read before press overwrites held; otherwise anyKeyDown would never be
                // set for a key.
                bool wasHeld = keys[key].held;
                press(keys[key], e.pressed);
                if (e.pressed) {
                    heldKeys_.insert(key);
                    if (!wasHeld) anyKeyDown = true;
                } else {
                    heldKeys_.erase(key);
                }
                break;
            }
            case InputFeed::Kind::Mouse:
                // The mouse array has three slots, so other button codes are ignored.
                if (e.code >= 0 && e.code < 3) {
                    if (e.pressed && !mouse[e.code].held) anyKeyDown = true;
                    // Compares with the held flag before press updates it, so the UI gets one Down
                    // or Up per real change. It also needs a known position to point at.
                    if (e.code == 0 && e.reachesUi && mousePositionKnown && e.pressed != mouse[0].held)
                        pointerEvents.push_back({e.pressed ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                                 PointerEvent::kMouse, mousePosition});
                    press(mouse[e.code], e.pressed);
                }
                break;
            // Moves add up within a frame: 3 and then 4 pixels give 7, which "Mouse X" reads as
            // 0.7 at look speed 1.
            case InputFeed::Kind::Pointer: pointerDelta += Vector2(e.x, e.y); break;
            case InputFeed::Kind::PointerAt:
                // Placing the pointer leaves pointerDelta alone, so it does not turn the look.
                mousePosition = Vector2(e.x, e.y);
                mousePositionKnown = true;
                pointerEvents.push_back({PointerEvent::Kind::Move, PointerEvent::kMouse, mousePosition});
                break;
            case InputFeed::Kind::Finger: {
                // Taken before the map changes, since it tells a new touch (Down) from a moving
                // one (Move).
                const bool wasDown = fingers.count(e.code) > 0;
                const Vector2 at(e.x, e.y);
                if (e.pressed) fingers[e.code] = at;
                else fingers.erase(e.code);
                // A lift for a finger that was not down produces no event.
                if (!e.pressed && !wasDown) break;
                using K = PointerEvent::Kind;
                pointerEvents.push_back({!e.pressed ? K::Up : wasDown ? K::Move : K::Down, e.code, at});
                break;
            }
            case InputFeed::Kind::Scroll:
                pointerEvents.push_back({PointerEvent::Kind::Scroll, PointerEvent::kMouse, mousePosition, e.x});
                break;
            case InputFeed::Kind::Touch: press(touchButtons[e.name], e.pressed); break;
            case InputFeed::Kind::TouchAxis: touchAxes[e.name] = e.x; break;
            case InputFeed::Kind::VirtualAxis: virtualAxes[e.name] = e.x; break;
        }
    }
    feed.events_.clear();
    anyKeyHeld = !heldKeys_.empty() || mouse[0].held || mouse[1].held || mouse[2].held;
}

bool Input::GetKey(KeyCode key) {
    auto& k = State().keys;
    auto it = k.find(key);
    return it != k.end() && it->second.held;
}
bool Input::GetKeyDown(KeyCode key) {
    auto& k = State().keys;
    auto it = k.find(key);
    return it != k.end() && it->second.down;
}
bool Input::GetKeyUp(KeyCode key) {
    auto& k = State().keys;
    auto it = k.find(key);
    return it != k.end() && it->second.up;
}
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && State().mouse[b].held; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && State().mouse[b].down; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && State().mouse[b].up; }
bool Input::anyKey() { return State().anyKeyHeld; }
bool Input::anyKeyDown() { return State().anyKeyDown; }
Vector2 Input::mousePosition() { return State().mousePosition; }

float Input::GetAxis(const std::string& axis) {
    const InputState& s = State();
    if (axis == "Mouse X") return s.Look().x * kAxisPerPixel;
    if (axis == "Mouse Y") return s.Look().y * kAxisPerPixel;
    // Opposite keys cancel, and D with Right sums to 2 but is clamped to 1.
    if (axis == "Horizontal")
        return std::clamp(Held(KeyCode::D) + Held(KeyCode::Right) - Held(KeyCode::A) - Held(KeyCode::Left), -1.0f, 1.0f);
    if (axis == "Vertical")
        return std::clamp(Held(KeyCode::W) + Held(KeyCode::Up) - Held(KeyCode::S) - Held(KeyCode::Down), -1.0f, 1.0f);
    return 0.0f;
}

bool TouchInput::GetButton(const std::string& b) { return Lookup(State().touchButtons, b).held; }
bool TouchInput::GetButtonDown(const std::string& b) { return Lookup(State().touchButtons, b).down; }
bool TouchInput::GetButtonUp(const std::string& b) { return Lookup(State().touchButtons, b).up; }
float Input::lookSpeed() { return State().lookSpeed; }
void Input::SetLookSpeed(float speed) { State().lookSpeed = speed; }

float TouchInput::GetAxis(const std::string& axis) {
    const InputState& s = State();
    auto it = s.touchAxes.find(axis);
    const float set = it == s.touchAxes.end() ? 0.0f : it->second;
    if (axis == "Mouse X") return set + s.Look().x * kLookPerPixel;
    if (axis == "Mouse Y") return set + s.Look().y * kLookPerPixel;
    return set;
}

float VirtualInput::GetAxis(const std::string& axis) {
    auto& a = State().virtualAxes;
    auto it = a.find(axis);
    // Presence decides, not value: an axis set to 0 still hides the engine's axis.
    return it == a.end() ? Input::GetAxis(axis) : it->second;
}

}  // namespace engine
