/*
 * Parses device names such as "key:Space" into an InputName and replays them into the engine's
 * input feed. Parse splits the text at the colon and lets the axis flag decide which devices are
 * allowed; Press and Move then send the state to the feed call that fits the stored device. Parse
 * must have returned true before the result is used.
 */
#include "InputName.h"

#include <algorithm>

namespace runner {

using engine::KeyCode;

namespace {
const char* const kTouchButtons[] = {"E", "Space", "Shift"};
const char* const kAxes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};

// Comparing a std::string with each entry compares characters, not pointers, and case counts.
bool OneOf(const std::string& name, const auto& names) {
    return std::find_if(std::begin(names), std::end(names), [&](const char* n) { return name == n; }) != std::end(names);
}
}  // namespace

bool InputName::Parse(const std::string& text, bool axis, InputName& out, std::string& why) {
    // Without a colon, substr takes the whole text as the kind and the name stays empty.
    // "touch:Mouse X" gives "touch" and "Mouse X".
    const size_t colon = text.find(':');
    const std::string kind = text.substr(0, colon);
    const std::string name = colon == std::string::npos ? "" : text.substr(colon + 1);
    // Clears what an earlier parse left, so a reused InputName keeps no old key or button. It is
    // overwritten on failure too.
    out = InputName{};
    out.name = name;
    if (!axis && kind == "key") {
        out.device = Device::Key;
        // Any key is one the game does not name: it counts for anyKey without pressing a game key.
        out.key = name == "any" ? KeyCode::Other : engine::KeyFromName(name);
        // KeyCode::Other is accepted for the word "any" alone; another name that maps to it is
        // refused like an unknown key.
        if (out.key != KeyCode::None && (name == "any" || out.key != KeyCode::Other)) return true;
    } else if (!axis && kind == "mouse") {
        out.device = Device::Mouse;
        // Exactly one digit from 0 to 2 passes: "1" gives button 1, while "3" and "10" fall
        // through to the message.
        if (name.size() == 1 && name[0] >= '0' && name[0] <= '2') {
            out.button = name[0] - '0';
            return true;
        }
    } else if (!axis && kind == "touch" && OneOf(name, kTouchButtons)) {
        out.device = Device::TouchButton;
        return true;
    } else if (axis && kind == "touch" && OneOf(name, kAxes)) {
        out.device = Device::TouchAxis;
        return true;
    } else if (axis && kind == "axis" && OneOf(name, kAxes)) {
        out.device = Device::VirtualAxis;
        return true;
    }
    why = axis ? "\"" + text + "\" is not an axis (touch:Horizontal, touch:Vertical, touch:Mouse X, touch:Mouse Y, axis:Mouse X, axis:Mouse Y)"
               : "\"" + text + "\" is not a button (key:NAME, key:any, mouse:0, mouse:1, touch:E, touch:Space, touch:Shift)";
    return false;
}

void InputName::Press(engine::InputFeed& feed, bool pressed) const {
    // The axis devices have no pressed state, so calling this on one does nothing.
    switch (device) {
        case Device::Key: feed.Key(key, pressed); break;
        case Device::Mouse: feed.MouseButton(button, pressed); break;
        case Device::TouchButton: feed.TouchButton(name, pressed); break;
        default: break;
    }
}

// The counterpart of Press: a button device is ignored here.
void InputName::Move(engine::InputFeed& feed, float value) const {
    if (device == Device::TouchAxis) feed.TouchAxis(name, value);
    else if (device == Device::VirtualAxis) feed.VirtualAxis(name, value);
}

}  // namespace runner
